/*
 * Tests the registry that picks a settings page for an element by its type id. The first test
 * registers the real page table and checks each row in both directions, from the row to its page
 * object and from a freshly made element back to that page. The remaining tests register logging
 * probe pages instead, so the exact order of load, refresh, show and hide calls can be compared as
 * a list of strings. They share one log, which is emptied after the setup and again between steps,
 * so each comparison sees only the calls made since then.
 */
#include <set>
#include <string>
#include <vector>

#include "model/element_cap.h"
#include "model/element_kinds.h"
#include "model/frame_styles.h"
#include "model/plot_layer.h"
#include "model/rotate_layer.h"
#include "pages/page_table.h"
#include "pages/setting_none.h"
#include "pages_fixture.h"

namespace {

using GGauge::GDataSystem;

// The layer types are constructed directly; any other id goes through the element kind table. An
// id found in neither gives null, so callers that need an element must check for it.
std::unique_ptr<GDataSystem> MakeObject(int32_t typeId) {
  switch (typeId) {
    case GGauge::kTypeGGroupLayer: return std::make_unique<GGauge::GGroupLayer>();
    case GGauge::kTypeGRotateLayer: return std::make_unique<GGauge::GRotateLayer>();
    case GGauge::kTypeDMPlotLayer: return std::make_unique<GGauge::DMPlotLayer>();
    case GGauge::kTypeDMXYPlotLayer: return std::make_unique<GGauge::DMXYPlotLayer>();
    default: break;
  }
  const GGauge::ElementKind* kind = GGauge::FindElementKind(typeId);
  return kind ? kind->make() : nullptr;
}

using Registry = PagesFixture;

TEST_F(Registry, FortyPagesUnderFortyKeysEachFoundByItsElementsTypeId) {
  RegisterSettingPages(*registry, container);
  const auto rows = SettingPageRows();
  ASSERT_EQ(rows.size(), 40u);
  ASSERT_EQ(registry->pages.size(), 40u);
  ASSERT_EQ(registry->registry.size(), 40u);
  EXPECT_EQ(registry->pageContainer, &container);

  // insert reports false for a pointer it already holds, which catches two rows sharing one page
  // object even when they use the same page class.
  std::set<CDlgSettingBase*> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SettingPageRow& row = rows[i];
    SCOPED_TRACE(row.pageClass + std::string(" ") + std::to_string(row.typeId));
    CDlgSettingBase* page = registry->pages[i].get();
    EXPECT_EQ(registry->registry.at(row.typeId), page) << "registration order";
    EXPECT_TRUE(seen.insert(page).second) << "one page object per row";
    EXPECT_EQ(page->owner, registry);
    EXPECT_EQ(::GetParent(page->m_hWnd), container.m_hWnd);
    EXPECT_FALSE(::IsWindowVisible(page->m_hWnd));
    // Every element kind's row shows its own page; only the row of no element is the empty one.
    EXPECT_EQ(dynamic_cast<CDlgSetting_None*>(page) != nullptr, row.typeId == 0);
    EXPECT_EQ(page->templateId, row.templateId);

    // Type id 0 stands for no selection, so its row is looked up with a null element and must lead
    // to the empty page.
    std::unique_ptr<GDataSystem> element = row.typeId ? MakeObject(row.typeId) : nullptr;
    if (row.typeId) {
      ASSERT_NE(element, nullptr);
      EXPECT_EQ(element->typeId, row.typeId);
    }
    EXPECT_EQ(registry->FindSettingDlg(element.get()), page);
  }
  EXPECT_NE(dynamic_cast<CDlgSetting_None*>(registry->FindSettingDlg(nullptr)), nullptr);

  // Element kinds without a row have no page.
  std::set<int32_t> rowIds;
  // The ids are gathered from the table itself, so the loop below checks both directions: a kind
  // with a row must have a page, and a kind without one must yield null.
  for (const SettingPageRow& row : rows) rowIds.insert(row.typeId);
  for (const GGauge::ElementKind& kind : GGauge::ElementKinds()) {
    const std::unique_ptr<GGauge::GMember> element = kind.make();
    EXPECT_EQ(registry->FindSettingDlg(element.get()) != nullptr, rowIds.count(kind.typeId) == 1) << kind.className;
  }
  // If MakeObject returned null here, the lookup would give the empty page and the expectation
  // would fail, so a missing element cannot pass as a kind without a page.
  for (int32_t orphan : {GGauge::kTypeGMemberRangeRoundAdom, GGauge::kTypeGMbKnobBg, GGauge::kTypeGMbKnobHandle})
    EXPECT_EQ(registry->FindSettingDlg(MakeObject(orphan).get()), nullptr) << orphan;
}

// Logs what the registry does to it: loads (and whether it was visible then), refreshes, shows
// and hides.
class ProbePage : public CDlgSettingBase {
 public:
  ProbePage(std::vector<std::string>& log, std::string name) : CDlgSettingBase(260), log_(log), name_(std::move(name)) {}
  void LoadElement(GDataSystem* element) override {
    // The visibility is recorded at the moment of the call, which is how the tests tell a load
    // before showing from a reload of a page already on screen.
    log_.push_back(name_ + (IsWindowVisible() ? " load visible" : " load hidden"));
    loaded = element;
  }
  void Refresh() override { log_.push_back(name_ + " refresh"); }
  void OnShowWindow(BOOL show, UINT status) override {
    log_.push_back(name_ + (show ? " show" : " hide"));
    CDlgSettingBase::OnShowWindow(show, status);
  }
  GDataSystem* loaded = nullptr;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class RegistryShow : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    // The first entry spells out std::pair so that the element type can be deduced; the braced
    // entries after it convert to that type.
    for (auto [typeId, name] : {std::pair{0, "none"}, {GGauge::kTypeGMemberFrameRound, "round"},
                                {GGauge::kTypeGMemberFrameRect, "rect"}, {GGauge::kTypeGMemberCap, "cap"}}) {
      auto page = std::make_unique<ProbePage>(log, name);
      ASSERT_TRUE(page->Create(260, &container));
      page->ShowWindow(SW_HIDE);
      // The raw pointer is stored before the move below hands the page to the registry, which owns
      // it from then on.
      probes[typeId] = page.get();
      registry->AddPage(typeId, std::move(page));
    }
    log.clear();
  }
  std::vector<std::string> log;
  std::map<int32_t, ProbePage*> probes;
};

// The first show logs no hide because no page was current. On the switch, "rect show" comes before
// "round hide", so the container is not left without a visible page in between.
TEST_F(RegistryShow, ANewPageIsLoadedBeforeItIsShownAndTheOldOneHiddenAfterwards) {
  GGauge::GMemberFrameRound round;
  GGauge::GMemberFrameRect rect;
  registry->ShowSettingDlg(&round);
  EXPECT_EQ(log, (std::vector<std::string>{"round load hidden", "round show"}));
  log.clear();

  // Round, rect and capsule frames share a page class but not a page object.
  registry->ShowSettingDlg(&rect);
  EXPECT_EQ(log, (std::vector<std::string>{"rect load hidden", "rect show", "round hide"}));
  EXPECT_EQ(registry->currentElement, &rect);
  EXPECT_EQ(registry->currentPage, probes[GGauge::kTypeGMemberFrameRect]);
  EXPECT_EQ(probes[GGauge::kTypeGMemberFrameRect]->loaded, &rect);
}

// Both elements have the same type id and so the same page: it stays visible, with no show or hide
// logged, and takes the second element by a load followed by a refresh.
TEST_F(RegistryShow, AnElementOfTheShownKindReloadsAndRefreshesTheVisiblePage) {
  GGauge::GMemberCap a, b;
  registry->ShowSettingDlg(&a);
  log.clear();
  registry->ShowSettingDlg(&b);
  EXPECT_EQ(log, (std::vector<std::string>{"cap load visible", "cap refresh"}));
  EXPECT_EQ(registry->currentElement, &b);
}

TEST_F(RegistryShow, NoSelectionShowsTheEmptyPageAndAnElementWithoutPageChangesNothing) {
  GGauge::GMemberCap cap;
  registry->ShowSettingDlg(&cap);
  log.clear();

  // This element has a type id that no probe is registered under, so the lookup fails and the cap
  // stays both the current element and the shown page.
  const std::unique_ptr<GDataSystem> orphan = MakeObject(GGauge::kTypeGMemberRangeRoundAdom);
  registry->ShowSettingDlg(orphan.get());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(registry->currentElement, &cap);
  EXPECT_TRUE(probes[GGauge::kTypeGMemberCap]->IsWindowVisible());

  // Null, unlike an element without a page, is a real selection change: it resolves to the page
  // under key 0 and clears the current element.
  registry->ShowSettingDlg(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"none load hidden", "none show", "cap hide"}));
  EXPECT_EQ(registry->currentElement, nullptr);
  EXPECT_EQ(registry->currentPage, probes[0]);
}

TEST_F(RegistryShow, RemoveAllDestroysEveryPageAndKeepsTheContainer) {
  GGauge::GMemberCap cap;
  registry->ShowSettingDlg(&cap);
  // The handles are copied first because RemoveAll empties the page list, and they are needed
  // afterwards to prove that the windows themselves are gone.
  std::vector<HWND> windows;
  for (auto& page : registry->pages) windows.push_back(page->m_hWnd);

  registry->RemoveAll();
  EXPECT_TRUE(registry->pages.empty());
  EXPECT_TRUE(registry->registry.empty());
  EXPECT_EQ(registry->currentPage, nullptr);
  EXPECT_EQ(registry->currentElement, nullptr);
  EXPECT_EQ(registry->layerTree, nullptr);
  EXPECT_EQ(registry->pageContainer, &container);
  for (HWND w : windows) EXPECT_FALSE(::IsWindow(w));
  registry->ShowSettingDlg(&cap);  // nothing registered: nothing happens
  EXPECT_EQ(registry->currentElement, nullptr);
}

}  // namespace
