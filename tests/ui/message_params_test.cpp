// The typed private messages carry full-width pointers both ways, sent and posted.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"
#include "ui/message_params.h"

namespace {

// Addresses above 4 GiB: a parameter narrowed to 32 bits would lose them.
template <class T>
T* FarPointer(std::uintptr_t low) {
  // FarPointer(0x10) gives 0x7ABC00000010, which would shrink to 0x10 if narrowed. These pointers
  // refer to no object, so they may be compared but never dereferenced.
  return reinterpret_cast<T*>((std::uintptr_t{0x7ABC} << 32) | low);
}

// Receives each message through its route and stores the typed arguments, so the tests can compare
// them with what was sent.
class Page : public CWnd {
 public:
  Page() {
    msg::ValueChanged::Route(this, &Page::OnValueChanged);
    msg::FillChanged::Route(this, &Page::OnFillChanged);
    msg::PictureChanged::Route(this, &Page::OnPictureChanged);
    msg::LayerItemDropped::Route(this, &Page::OnDropped);
  }
  LRESULT OnValueChanged(const double* value, CFloatEdit* edit) {
    // Reads through the pointer during the call, so the sender's local variable is still alive.
    value_ = *value;
    edit_ = edit;
    return 7;
  }
  void OnFillChanged(CDlgSettingBase* sub_page) { sub_page_ = sub_page; }
  void OnPictureChanged(CBtnSelectOne* button) { button_ = button; }
  void OnDropped(msg::Key before_then, msg::Key before_now) {
    before_then_ = before_then;
    before_now_ = before_now;
  }

  double value_ = 0;
  CFloatEdit* edit_ = nullptr;
  CDlgSettingBase* sub_page_ = nullptr;
  CBtnSelectOne* button_ = nullptr;
  msg::Key before_then_ = nullptr;
  // Starts non-null so that the test can see a null key arrive; a null start would pass even if
  // the handler never ran.
  msg::Key before_now_ = FarPointer<GGauge::GDataSystem>(1);
};

class MessageParams : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(page.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  }
  void TearDown() override { page.DestroyWindow(); }
  win::HeadlessBackend backend;
  Page page;
};

TEST_F(MessageParams, SentParametersArriveTypedAndHandlersAnswer) {
  const double value = 2.5;
  CFloatEdit* edit = FarPointer<CFloatEdit>(0x10);
  // Returns the handler's own 7, which shows that the answer travels back through the send.
  EXPECT_EQ(msg::ValueChanged::Send(page.m_hWnd, &value, edit), 7);
  EXPECT_EQ(page.value_, 2.5);
  EXPECT_EQ(page.edit_, edit);

  CDlgSettingBase* sub_page = FarPointer<CDlgSettingBase>(0x20);
  EXPECT_EQ(msg::FillChanged::Send(page.m_hWnd, sub_page), 0);  // a void handler answers 0
  EXPECT_EQ(page.sub_page_, sub_page);

  // A key of 0 is "none" and arrives as null.
  GGauge::GDataSystem* before = FarPointer<GGauge::GDataSystem>(0x30);
  msg::LayerItemDropped::Send(page.m_hWnd, before, nullptr);
  EXPECT_EQ(page.before_then_, before);
  EXPECT_EQ(page.before_now_, nullptr);
}

TEST_F(MessageParams, PostedParametersArriveOnceTheQueueRuns) {
  CBtnSelectOne* button = FarPointer<CBtnSelectOne>(0x40);
  ASSERT_TRUE(msg::PictureChanged::Post(page.m_hWnd, button));
  // Posting only queues the message, so the handler has not run until Pump dispatches it.
  EXPECT_EQ(page.button_, nullptr);
  backend.Pump();
  EXPECT_EQ(page.button_, button);
}

TEST(MessageParamsPacking, RawParametersReadBackAsTheTypesTheySent) {
  CAtomBase* entry = FarPointer<CAtomBase>(0x50);
  // The parameter is the address of a pointer, so reading it back and dereferencing once must
  // yield the entry. Both the WPARAM and the LPARAM packing are checked with the same address.
  CAtomBase* const* address = &entry;
  const WPARAM w = msg::FirstEntryReady::PackW(address);
  const LPARAM l = msg::FirstEntryReady::PackL(address);
  EXPECT_EQ(*msg::FirstEntryReady::W(w), entry);
  EXPECT_EQ(*msg::FirstEntryReady::L(l), entry);
  // An empty parameter packs to 0.
  EXPECT_EQ(msg::ButtonClicked::PackL({}), 0);
}

}  // namespace
