/*
 * Drives the window that offers new elements: which groups it lists for the current selection, how
 * picked variants are kept, and what it builds or posts when the choice is made. The window asks
 * for the selection through a callback that the fixture answers from its selected field, so a test
 * sets that field and calls FillCatalogue again to get a new list. Picks of entries and variants
 * are sent and take effect at once, whereas Cancel and OK are mouse clicks whose messages reach
 * the page after pumping.
 */
#include <memory>
#include <string>
#include <vector>

#include "catalog/new_element_window.h"
#include "model/data_root.h"
#include "model/label_element.h"
#include "model/plot_layer.h"
#include "tests/controls/control_fixture.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

class NewElementWindowTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    page.DestroyWindow();
    page.Open(900, 640);
    page.Record(UM_CANCEL_NEW_ELEMENT);
    page.Record(UM_ADD_NEW_ELEMENT);
    // Reads selected at the time of the call, so a test can change the selection after the window
    // has been created. Null stands for an ordinary selection here.
    window.selection = [this] { return selected; };
    window.Create(&page, CRect(0, 0, 900, 640));
    Pump();
  }
  std::vector<std::wstring> GroupCaptions() {
    std::vector<std::wstring> out;
    for (const TypeGroup* g : window.typeList.Groups()) out.push_back(g->caption);
    return out;
  }
  // Finds an entry by name; nth picks among entries that share the name, counted from 0 in list
  // order. The decrement in the condition runs only after the name has matched, because && stops
  // at a mismatch. Null when there are not enough matches.
  CAtomBase* Entry(const std::wstring& name, int nth = 0) {
    for (const TypeGroup* g : window.typeList.Groups())
      for (const auto& item : g->items)
        if (item->key->name == name && nth-- == 0) return item->key;
    return nullptr;
  }
  void ChooseEntry(CAtomBase* entry) { ::SendMessageW(window.m_hWnd, UM_TYPE_ITEM_CLICKED, WPARAM(entry), 0); }
  void ChooseVariant(int v) { ::SendMessageW(window.m_hWnd, UM_SUBTYPE_ITEM_CLICKED, WPARAM(v), 0); }

  GGauge::GDataSystem* selected = nullptr;
  CWndNewAtom window;
};

TEST_F(NewElementWindowTest, OrdinarySelectionListsNineGroupsAndChoosesLabel) {
  window.FillCatalogue();
  EXPECT_EQ(GroupCaptions(), (std::vector<std::wstring>{L"General", L"Circular Gauge", L"Linear Gauge",
                                                         L"Background", L"Numeric Gauge", L"State Indicator",
                                                         L"Switch", L"Knob", L"Laboratory Glassware"}));
  ASSERT_NE(window.currentEntry, nullptr);
  EXPECT_EQ(window.currentEntry->name, L"Label");
  EXPECT_EQ(window.typeList.SelectedItem(), window.typeList.FindItem(window.currentEntry));
  EXPECT_EQ(window.subTypeStrip.Items().size(), 1u);
  EXPECT_EQ(window.subTypeStrip.SelectedItem(), window.subTypeStrip.FindItem(0));
  // "Date and time" follows the seven-segment read-out with its twelve variants.
  const auto& numeric = window.typeList.Groups()[4]->items;
  ASSERT_EQ(numeric.size(), 2u);
  EXPECT_EQ(numeric[0]->key->name, L"7-Segment LED");
  EXPECT_EQ(numeric[1]->key->name, L"Date and time");
  EXPECT_EQ(numeric[1]->key->variantCount, 12);
  EXPECT_EQ(numeric[1]->key->thumbnailBackground, 1);
}

TEST_F(NewElementWindowTest, APlotSelectionOffersThePlotChannelFirst) {
  GGauge::GDataRoot root;
  GGauge::GGroupLayer* layer = root.AddLayer(std::make_unique<GGauge::DMPlotLayer>());
  GGauge::GMember* label = root.AddMember(layer, std::make_unique<GGauge::GMemberLabel>());
  // The layer itself and an element lying on it must give the same list: either one puts the new
  // element on the plot layer.
  for (GGauge::GDataSystem* s : std::vector<GGauge::GDataSystem*>{layer, label}) {
    selected = s;
    window.FillCatalogue();
    EXPECT_EQ(GroupCaptions(), (std::vector<std::wstring>{L"Plot", L"General"}));
    ASSERT_NE(window.currentEntry, nullptr);
    EXPECT_EQ(window.currentEntry->name, L"Realtime Plot");
    EXPECT_EQ(window.typeList.Groups()[1]->items[0]->key->name, L"Label");
    EXPECT_EQ(window.subTypeStrip.Items().size(), 2u);
  }
  selected = &root;
  window.FillCatalogue();
  EXPECT_EQ(GroupCaptions().size(), 9u) << "the root is no layer";
}

TEST_F(NewElementWindowTest, EntriesKeepTheirVariantWhileTheWindowIsOpen) {
  window.FillCatalogue();
  CAtomBase* cap = Entry(L"Cap");
  CAtomBase* knob = Entry(L"Knob");
  ASSERT_TRUE(cap && knob);
  ChooseEntry(cap);
  EXPECT_EQ(window.subTypeStrip.Items().size(), 12u);
  ChooseVariant(5);
  EXPECT_EQ(cap->selectedVariant, 5);
  ChooseEntry(knob);
  EXPECT_EQ(window.currentEntry, knob);
  ChooseEntry(cap);
  EXPECT_EQ(window.subTypeStrip.SelectedItem(), window.subTypeStrip.FindItem(5));
  // Choosing the chosen entry or variant again renders nothing.
  const Gdiplus::Bitmap* listPicture = window.typeList.FindItem(cap)->picture->bitmap.get();
  const SubTypeItem* firstVariant = window.subTypeStrip.Items()[0].get();
  ChooseEntry(cap);
  ChooseVariant(5);
  EXPECT_EQ(window.typeList.FindItem(cap)->picture->bitmap.get(), listPicture);
  EXPECT_EQ(window.subTypeStrip.Items()[0].get(), firstVariant);
  // OK builds the chosen variant; afterwards the window is empty and a new opening starts at 0.
  std::unique_ptr<GGauge::GDataRoot> built = window.BuildChosen();
  ASSERT_TRUE(built);
  EXPECT_EQ(built->canvas.Width, 0.0f) << "built at 0 x 0";
  EXPECT_FALSE(window.ChosenIsLayer());
  window.Clear();
  EXPECT_EQ(window.currentEntry, nullptr);
  EXPECT_TRUE(window.typeList.Groups().empty());
  EXPECT_TRUE(window.subTypeStrip.Items().empty());
  // With no entry chosen there is nothing to build, and the result is null rather than an empty
  // root.
  EXPECT_EQ(window.BuildChosen(), nullptr);
  window.FillCatalogue();
  // The Cap entry stood at variant 5 before Clear, so the check would fail if its choice had
  // survived into the new list.
  for (const TypeGroup* g : window.typeList.Groups())
    for (const auto& item : g->items) EXPECT_EQ(item->key->selectedVariant, 0) << std::string(item->key->name.begin(), item->key->name.end());
}

TEST_F(NewElementWindowTest, LayerEntriesAreAddedAsLayers) {
  window.FillCatalogue();
  ChooseEntry(Entry(L"Control Layer"));
  EXPECT_TRUE(window.ChosenIsLayer());
  std::unique_ptr<GGauge::GDataRoot> built = window.BuildChosen();
  ASSERT_TRUE(built);
  // A layer too comes inside a root of its own, which holds just the one layer to be added.
  EXPECT_EQ(built->layers.size(), 1u);
}

TEST_F(NewElementWindowTest, CancelAndOkPostToTheDesignPage) {
  window.FillCatalogue();
  RECT cancel{}, ok{};
  ::GetWindowRect(window.buttonStrip.cancelButton.m_hWnd, &cancel);
  ::GetWindowRect(window.buttonStrip.okButton.m_hWnd, &ok);
  // The button strip takes the lowest 30 rows of the 640, from 610 on, and its buttons start 5
  // below its top, at 615.
  EXPECT_EQ(cancel.top, 640 - 30 + 5);
  backend.Click(cancel.left + 5, cancel.top + 5);
  Pump();
  backend.Click(ok.left + 5, ok.top + 5);
  Pump();
  // Exactly two messages, so each click posted one and neither button answered for the other.
  ASSERT_EQ(page.received.size(), 2u);
  EXPECT_EQ(page.received[0].msg, UM_CANCEL_NEW_ELEMENT);
  EXPECT_EQ(page.received[1].msg, UM_ADD_NEW_ELEMENT);
  // The list above the strip, the strip above the buttons.
  RECT list{}, strip{};
  ::GetWindowRect(window.typeList.m_hWnd, &list);
  ::GetWindowRect(window.subTypeStrip.m_hWnd, &strip);
  // The bottom of a RECT is exclusive, so windows that touch share a value: the variant strip
  // covers 513 to 610, directly above the buttons, and the list ends at 513.
  EXPECT_EQ(strip.bottom, 640 - 30);
  EXPECT_EQ(strip.top, 640 - 30 - 97);
  EXPECT_EQ(list.bottom, strip.top);
}

}  // namespace
}  // namespace ctltest
