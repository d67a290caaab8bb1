/*
 * Runs the gallery with its real thumbnail thread and checks what the thread hands over, in which
 * order, and what picking a template or a variant does to the pending root and the edit counter.
 * The thread delivers through window messages, so its results arrive while the test pumps;
 * RecordingGallery logs them before the base class handles them. A pass counts as finished when
 * its UM_GALLERY_REPAINT arrives, which works because the fixture stops the clock that paces the
 * repaints. The registration table and the render order are tested without opening a window.
 */
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalog/gallery_registration.h"
#include "catalog/gallery_window.h"
#include "document/data_mgr.h"
#include "templates/start_up.h"
#include "templates/template_list.h"
#include "tests/controls/control_fixture.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

// The gallery with a record of what its thumbnail thread hands it, in order.
class RecordingGallery : public CWndStyle {
 public:
  // One logged message. entry is a bare pointer, and null for UM_GALLERY_REPAINT, which is logged
  // without one.
  struct Event {
    UINT msg;
    CAtomBase* entry;
  };
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == UM_THUMBNAIL_READY || msg == UM_FIRST_ENTRY_READY || msg == UM_FIRST_ENTRY_SHOWN) {
      // wParam is the address of something that begins with the entry's pointer, hence the double
      // indirection. The pointer is copied out before the base class gets the message, so the log
      // does not depend on what the handler does with the payload.
      events.push_back({msg, *reinterpret_cast<CAtomBase* const*>(wParam)});
    } else if (msg == UM_GALLERY_REPAINT) {
      events.push_back({msg, nullptr});
    }
    return CWndStyle::WindowProc(msg, wParam, lParam);
  }
  std::vector<CAtomBase*> Thumbnails() const {
    std::vector<CAtomBase*> out;
    for (const Event& e : events)
      if (e.msg == UM_THUMBNAIL_READY) out.push_back(e.entry);
    return out;
  }
  std::vector<UINT> Messages() const {
    std::vector<UINT> out;
    for (const Event& e : events) out.push_back(e.msg);
    return out;
  }
  int Count(UINT msg) const {
    int n = 0;
    for (const Event& e : events) n += e.msg == msg;
    return n;
  }
  std::vector<Event> events;
};

// All entries in catalogue order (group key 0 to 12, registration order within a key).
std::vector<CAtomBase*> CatalogueOrder(const AtomCatalogue& catalogue) {
  std::vector<CAtomBase*> out;
  for (int key = 0; key <= 12; ++key)
    for (CAtomBase* e : catalogue.GetCategory(key)) out.push_back(e);
  return out;
}

// Opens a gallery that fills a 960 x 600 page, with a 160 x 160 start-up gauge as the current
// root. The data manager is a global made anew for each test and is given the address of the
// fixture's own document, so TearDown has to delete it while the fixture still exists.
class GalleryTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    page.DestroyWindow();
    page.Open(960, 600);
    CDataMgr::CreateInstance();
    g_pDataMgr->currentRoot = Templates::BuildStartUpGauge(160, 160);
    document.width = 160;
    document.height = 160;
    g_pDataMgr->document = &document;
    // RunPass takes a repaint for the end of a pass, which is true only while this clock stands
    // still. The throttling test installs a moving clock and therefore waits in another way. It
    // has to be set before BuildCatalogue starts the thread that reads it.
    gallery.clockMs = [] { return 0.0; };  // no repaint before the pass's end
    gallery.Create(&page, CRect(0, 0, 960, 600));
    Pump();
  }
  void TearDown() override {
    // The window goes first: destroying it ends a pass that is still running, as the closing test
    // below checks, so no thumbnail thread is left when the data manager goes.
    gallery.DestroyWindow();
    CDataMgr::DeleteInstance();
    ControlTest::TearDown();
  }
  // Pumps until the pass posted its last repaint (count repaints in all).
  void RunPass(int repaints = 1) {
    // The count covers the whole log, not one pass: a test that runs a second pass waits for 2
    // repaints, then 3, unless it clears events in between. The deadline turns a pass that hangs
    // into a failure instead of a test that never returns.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (gallery.Count(UM_GALLERY_REPAINT) < repaints && std::chrono::steady_clock::now() < deadline) {
      Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves this helper only; the calling test carries on with its next
    // statement.
    ASSERT_EQ(gallery.Count(UM_GALLERY_REPAINT), repaints) << "the pass did not end";
    // The last repaint may be seen while the thread is still finishing. Stopping it here means
    // that a worker found running later was started by a later step of the test.
    gallery.StopThumbnails();
  }
  // Pumps until the thread has handed over n thumbnails.
  void RunThumbnails(size_t n) {
    // Unlike RunPass this leaves the thread at work, so more than n thumbnails may have come in by
    // the time it returns; the final check is therefore "at least n".
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (gallery.Thumbnails().size() < n && std::chrono::steady_clock::now() < deadline) {
      Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(gallery.Thumbnails().size(), n);
  }
  // Sent, not posted: the window has handled the pick when this returns, and what it changed
  // directly can be checked without pumping. What the restarted pass does still needs RunPass.
  void Click(CAtomBase* entry) { ::SendMessageW(gallery.m_hWnd, UM_TYPE_ITEM_CLICKED, WPARAM(entry), 0); }
  void ChooseVariant(int v) { ::SendMessageW(gallery.m_hWnd, UM_SUBTYPE_ITEM_CLICKED, WPARAM(v), 0); }
  // The first entry of a group key with at least minVariants variants.
  CAtomBase* EntryOf(int key, int minVariants = 1, CAtomBase* other = nullptr) {
    // other leaves one entry out, so that a test can ask for a second, different template of the
    // same group. The result is null when none qualifies.
    for (CAtomBase* e : gallery.catalogue.GetCategory(key))
      if (e->variantCount >= minVariants && e != other) return e;
    return nullptr;
  }

  GGauge::GaugeDocument document;
  RecordingGallery gallery;
};

TEST(GalleryRegistration, ThirteenGroupsInDisplayOrderWith154Templates) {
  const std::vector<std::wstring> captions{L"Design",          L"Compass",        L"Clock",
                                           L"Circular Gauge",  L"Linear Gauge",   L"Thermometer",
                                           L"Combo Gauge",     L"Knob",           L"Switch",
                                           L"State Indicator", L"Numeric Gauge",  L"Laboratory Glassware",
                                           L"Plot"};
  // One count per caption above, in the same order. They add up to 154, the size of the table
  // checked below.
  const std::vector<int> counts{0, 6, 3, 60, 21, 7, 6, 13, 3, 7, 11, 15, 2};  // Design is the gallery's own
  ASSERT_EQ(GalleryGroups().size(), captions.size());
  std::set<std::string> names;
  for (size_t i = 0; i < captions.size(); ++i) {
    const GalleryGroup& g = GalleryGroups()[i];
    EXPECT_EQ(g.caption, captions[i]);
    int n = 0;
    for (const GalleryTemplate& t : GalleryTemplates()) n += t.groupKey == g.key;
    EXPECT_EQ(n, counts[i]) << std::string(captions[i].begin(), captions[i].end());
  }
  for (const GalleryTemplate& t : GalleryTemplates()) names.insert(t.className);
  EXPECT_EQ(GalleryTemplates().size(), 154u);
  // The set drops duplicates, so 154 names from 154 rows means that no class is registered twice.
  EXPECT_EQ(names.size(), 154u);
  // Registration runs group by group: 12, 6, 7, 5, 4, 11, 8, 9, 2, 10, 1, 3.
  std::vector<int> runs;
  // Neighbouring rows with the same key shrink to one number. A group split in two would put its
  // key in the list twice, so the comparison checks that each group is contiguous as well as the
  // order of the groups.
  for (const GalleryTemplate& t : GalleryTemplates())
    if (runs.empty() || runs.back() != t.groupKey) runs.push_back(t.groupKey);
  EXPECT_EQ(runs, (std::vector<int>{12, 6, 7, 5, 4, 11, 8, 9, 2, 10, 1, 3}));
}

TEST(GalleryRegistration, TemplatesComeWithTheVariantCountsOfTheirList) {
  AtomCatalogue catalogue;
  const std::vector<GalleryEntry> registered = RegisterGalleryEntries(catalogue, nullptr);
  ASSERT_FALSE(registered.empty());
  EXPECT_EQ(std::string(registered[0].className), "CLibraryDefault");
  EXPECT_EQ(catalogue.GetDesignEntry(), registered[0].entry);
  // Every template of the table is built: the Design entry and all 154, in the table's order.
  ASSERT_EQ(registered.size(), 155u);
  // Index 0 is the Design entry, which is not in the table, so registered entry i belongs to table
  // row i - 1.
  for (size_t i = 1; i < registered.size(); ++i) {
    EXPECT_EQ(std::string(registered[i].className), GalleryTemplates()[i - 1].className);
    const Templates::TemplateInfo* info = Templates::FindTemplate(registered[i].className);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(registered[i].entry->variantCount, info->variantCount) << registered[i].className;
    EXPECT_EQ(registered[i].entry->thumbnailBackground, 0);
  }
}

TEST(GalleryRenderOrder, StartsAtTheCurrentEntryThenAfterItThenBeforeItNearestFirst) {
  CWndStyle gallery;
  std::vector<CAtomBase*> e;
  // The catalogue takes over each entry; e keeps bare pointers in the order of the add calls, so
  // e[0] is the first one added and not the first in catalogue order.
  auto add = [&](int key) {
    auto entry = std::make_unique<CAtomBase>();
    e.push_back(entry.get());
    gallery.catalogue.Add(key, std::move(entry));
  };
  // Catalogue order e0 (key 0), e1 e2 (key 3), e3 e4 e5 (key 12); inserted out of key order.
  add(3);
  add(12);
  add(0);
  add(3);
  add(12);
  add(12);
  // The calls below index 0 to 5 had the keys 3, 12, 0, 3, 12, 12. Sorted by key, with insertion
  // order kept within a key, that gives e[2], then e[0] and e[3], then e[1], e[4] and e[5].
  const std::vector<CAtomBase*> order{e[2], e[0], e[3], e[1], e[4], e[5]};
  struct Case {
    CAtomBase* current;
    std::vector<CAtomBase*> expected;
  } cases[] = {
      {order[3], {order[3], order[4], order[5], order[2], order[1], order[0]}},  // in the middle
      {order[0], order},                                                       // the first
      {order[5], {order[5], order[4], order[3], order[2], order[1], order[0]}},  // the last
      {nullptr, order},                                                        // none: catalogue order
  };
  // With order[3] current the result runs 3, 4, 5 to the end and then 2, 1, 0 back to the start.
  // No thread is needed, since MakeRenderOrder works from the catalogue and currentEntry alone.
  for (const auto& c : cases) {
    gallery.currentEntry = c.current;
    EXPECT_EQ(CWndStyle::MakeRenderOrder(&gallery), c.expected);
  }
}

TEST_F(GalleryTest, FirstDisplayListsTheGroupsAndRendersEveryEntryDesignFirst) {
  gallery.BuildCatalogue();
  // The groups that have templates, in display order (all thirteen once every template is built).
  const auto& groups = gallery.typeList.Groups();
  size_t shown = 0;
  for (const GalleryGroup& g : GalleryGroups()) {
    const size_t n = gallery.catalogue.GetCategory(g.key).size();
    // An empty group is left out and does not advance shown, so the key of a listed group is its
    // position among the visible ones, which can differ from the key in the registration table.
    if (n == 0) continue;
    ASSERT_LT(shown, groups.size());
    EXPECT_EQ(groups[shown]->caption, g.caption);
    EXPECT_EQ(groups[shown]->key, int(shown)) << "keyed by display position";
    EXPECT_EQ(groups[shown]->items.size(), n);
    for (const auto& item : groups[shown]->items) {
      // One comparison checks both directions: a plot template must have a caption and an entry of
      // another name must not.
      EXPECT_EQ(item->caption.empty(), item->key->GetName() != L"Plot") << "only the plot templates have a name";
    }
    ++shown;
  }
  EXPECT_EQ(groups.size(), shown);
  EXPECT_EQ(groups[0]->items.size(), 1u);
  EXPECT_EQ(gallery.currentEntry, gallery.designEntry);
  EXPECT_EQ(gallery.designEntry->selectedVariant, 1000);
  // Taken before the pass runs, to show further down that selecting the Design entry on first
  // display does not count as an edit.
  const int edits = g_pDataMgr->editCounter;

  RunPass();
  const std::vector<CAtomBase*> all = CatalogueOrder(gallery.catalogue);
  EXPECT_EQ(gallery.Thumbnails(), all) << "Design, then the groups by key";
  const std::vector<UINT> messages = gallery.Messages();
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(messages[0], UM_THUMBNAIL_READY);
  EXPECT_EQ(messages[1], UM_FIRST_ENTRY_SHOWN) << "the Design entry is selected without a build";
  EXPECT_EQ(messages.back(), UM_GALLERY_REPAINT);
  EXPECT_EQ(gallery.Count(UM_FIRST_ENTRY_READY), 0);
  EXPECT_EQ(g_pDataMgr->pendingRoot, nullptr);
  EXPECT_EQ(g_pDataMgr->editCounter, edits);
  EXPECT_EQ(gallery.typeList.SelectedItem(), gallery.typeList.FindItem(gallery.designEntry));
  ASSERT_EQ(gallery.subTypeStrip.Items().size(), 1u);
  EXPECT_EQ(gallery.subTypeStrip.Items()[0]->caption, L"Design");
  for (CAtomBase* entry : all) {
    EXPECT_EQ(entry->thumbnailRendered, 1);
    EXPECT_EQ(gallery.typeList.FindItem(entry)->picture->bitmap->GetWidth(), 128u);
  }
}

TEST_F(GalleryTest, AClickRestartsThePassAtTheClickedTemplateAndBuildsIt) {
  gallery.BuildCatalogue();
  // Waits until the pass is under way, so that the click interrupts it partway and leaves some
  // entries rendered and others not.
  RunThumbnails(3);
  const std::vector<CAtomBase*> group3 = gallery.catalogue.GetCategory(3);
  ASSERT_GE(group3.size(), 5u);
  CAtomBase* clicked = group3[4];
  const int edits = g_pDataMgr->editCounter;
  Click(clicked);
  EXPECT_NE(gallery.typeList.SelectedItem(), gallery.typeList.FindItem(clicked)) << "selected by the pass";
  // The old pass is stopped by the click: what it finished is marked rendered.
  std::set<CAtomBase*> early;
  for (CAtomBase* entry : CatalogueOrder(gallery.catalogue))
    if (entry->thumbnailRendered) early.insert(entry);
  EXPECT_GE(early.size(), 2u);
  // Computed after the click, when the clicked template is already the current entry and so comes
  // first.
  const std::vector<CAtomBase*> order = CWndStyle::MakeRenderOrder(&gallery);
  ASSERT_EQ(order.front(), clicked);
  // Whatever was logged up to here belongs to the interrupted pass; the slice taken below starts
  // at this index.
  const size_t before = gallery.events.size();
  // Waits for one repaint, not two: the interrupted pass was stopped before it reached its own.
  RunPass();
  std::vector<RecordingGallery::Event> second(gallery.events.begin() + long(before), gallery.events.end());
  ASSERT_GE(second.size(), 3u);
  EXPECT_EQ(second[0].msg, UM_THUMBNAIL_READY);
  EXPECT_EQ(second[0].entry, clicked);
  EXPECT_EQ(second[1].msg, UM_FIRST_ENTRY_READY);
  std::vector<CAtomBase*> rendered;
  for (const auto& ev : second)
    if (ev.msg == UM_THUMBNAIL_READY) rendered.push_back(ev.entry);
  // After the clicked one: those the first pass left, after it in catalogue order, then before it.
  std::vector<CAtomBase*> expected{clicked};
  // How far the first pass got differs from run to run, so the expected list is worked out from
  // the entries found rendered rather than written down. The loop starts at 1 because the clicked
  // template is in the list already.
  for (size_t i = 1; i < order.size(); ++i)
    if (!early.count(order[i])) expected.push_back(order[i]);
  EXPECT_EQ(rendered, expected);
  EXPECT_EQ(gallery.typeList.SelectedItem(), gallery.typeList.FindItem(clicked));
  EXPECT_EQ(gallery.subTypeStrip.Items().size(), size_t(clicked->variantCount));
  ASSERT_NE(g_pDataMgr->pendingRoot, nullptr);
  EXPECT_EQ(g_pDataMgr->pendingRoot->canvas.Width, 160.0f) << "built at the document's size";
  EXPECT_EQ(g_pDataMgr->editCounter, edits + 1);
  for (CAtomBase* entry : CatalogueOrder(gallery.catalogue)) EXPECT_EQ(entry->thumbnailRendered, 1);
  // Clicking it again does nothing.
  const size_t after = gallery.events.size();
  Click(clicked);
  EXPECT_FALSE(gallery.worker.IsRunning());
  EXPECT_EQ(gallery.events.size(), after);
  EXPECT_EQ(g_pDataMgr->editCounter, edits + 1);
}

TEST_F(GalleryTest, ClosingTheGalleryWhileAThumbnailWaitsLosesNothing) {
  gallery.BuildCatalogue();
  // Nothing is pumped: the thread waits to hand the Design thumbnail over.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto before = std::chrono::steady_clock::now();
  gallery.DestroyWindow();
  // The limit lies below the 2 seconds that a handover left unanswered would take, so a close that
  // sat through that wait would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(1500)) << "no 2-s stall";
  EXPECT_FALSE(gallery.worker.IsRunning());
  EXPECT_TRUE(gallery.Thumbnails().empty());
  EXPECT_EQ(gallery.designEntry->thumbnailRendered, 0) << "a thumbnail not handed over leaves its entry unrendered";
  // The thumbnail that was not delivered was freed by the thread (the leak checker watches).
}

TEST_F(GalleryTest, VariantPicksReplaceThePendingRootAndCountAsEdits) {
  gallery.BuildCatalogue();
  RunPass();
  // At least three variants are asked for, so that variant 2, chosen below, exists.
  CAtomBase* a = EntryOf(3, 3);
  CAtomBase* b = EntryOf(4);
  ASSERT_TRUE(a && b);
  Click(a);
  RunPass(2);
  const int edits = g_pDataMgr->editCounter;
  ASSERT_NE(g_pDataMgr->pendingRoot, nullptr);
  ChooseVariant(2);
  EXPECT_EQ(a->selectedVariant, 2);
  EXPECT_EQ(g_pDataMgr->editCounter, edits + 1);
  ASSERT_NE(g_pDataMgr->pendingRoot, nullptr);
  ChooseVariant(2);
  EXPECT_EQ(g_pDataMgr->editCounter, edits + 1) << "the same variant again changes nothing";
  Click(b);
  RunPass(3);
  Click(a);
  RunPass(4);
  // Three edits since the count was taken: the pick of variant 2, the selection of b by its pass,
  // and the selection of a by the next one. The repeated pick of variant 2 added none.
  EXPECT_EQ(g_pDataMgr->editCounter, edits + 3);
  ASSERT_NE(gallery.subTypeStrip.SelectedItem(), nullptr);
  EXPECT_EQ(gallery.subTypeStrip.SelectedItem()->key, 2) << "the template remembers its variant";
  EXPECT_EQ(a->thumbnailRendered, 1);
}

TEST_F(GalleryTest, AVariantClickBeforeTheClickedTemplateIsShownIsIgnored) {
  gallery.BuildCatalogue();
  RunPass();
  CAtomBase* a = EntryOf(3, 3);
  Click(a);
  RunPass(2);
  CAtomBase* b = EntryOf(3, 3, a);
  ASSERT_NE(b, nullptr);
  const int edits = g_pDataMgr->editCounter;
  Click(b);  // the strip still shows a's variants until the pass selects b
  // Both picks are sent with no pumping between them, so the pass cannot have delivered b yet. The
  // message carries a bare variant number: the strip it came from still lists a's variants while
  // the current entry is already b, so applying it would give b a variant that was picked for a.
  ChooseVariant(1);
  EXPECT_EQ(b->selectedVariant, 0);
  EXPECT_EQ(a->selectedVariant, 0);
  EXPECT_EQ(g_pDataMgr->editCounter, edits);
  RunPass(3);
  EXPECT_EQ(g_pDataMgr->editCounter, edits + 1) << "the pass's own selection of b";
}

TEST_F(GalleryTest, ReturningToTheGalleryRefreshesTheDesignEntryOnly) {
  gallery.BuildCatalogue();
  RunPass();
  // Empties the log so that RunPass and the list of messages below cover the coming pass alone.
  gallery.events.clear();
  g_pDataMgr->currentRoot = Templates::BuildStartUpGauge(160, 160);
  gallery.BuildCatalogue();
  EXPECT_EQ(gallery.typeList.SelectedItem(), gallery.typeList.FindItem(gallery.designEntry)) << "at once";
  ASSERT_EQ(gallery.subTypeStrip.Items().size(), 1u);
  EXPECT_EQ(gallery.designEntry->selectedVariant, 1000);
  // A click on the Design picture before the pass selects it clears the pending root and counts.
  g_pDataMgr->pendingRoot = Templates::BuildStartUpGauge(10, 10);
  const int edits = g_pDataMgr->editCounter;
  // The Design entry stands at 1000 here, so picking variant 0 is a change and counts as one edit;
  // the same pick again does not.
  ChooseVariant(0);
  EXPECT_EQ(g_pDataMgr->pendingRoot, nullptr);
  EXPECT_EQ(g_pDataMgr->editCounter, edits + 1);
  ChooseVariant(0);
  EXPECT_EQ(g_pDataMgr->editCounter, edits + 1);
  RunPass();
  EXPECT_EQ(gallery.Messages(), (std::vector<UINT>{UM_THUMBNAIL_READY, UM_FIRST_ENTRY_SHOWN, UM_GALLERY_REPAINT}))
      << "every other entry is rendered already";
  EXPECT_EQ(gallery.Thumbnails(), std::vector<CAtomBase*>{gallery.designEntry});
}

TEST_F(GalleryTest, RepaintsAreThrottledToOneEvery100Ms) {
  double now = 0;
  // The lambda refers to a local variable, so the thread has to be stopped before this test
  // returns.
  gallery.clockMs = [&now] { return now += 30.0; };  // read by the thread only: 30 ms per reading
  gallery.BuildCatalogue();
  const size_t all = CatalogueOrder(gallery.catalogue).size();
  RunThumbnails(all);
  // The last thumbnail arrives before the repaint that closes the pass, so wait on until a repaint
  // is the newest event.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (gallery.events.back().msg != UM_GALLERY_REPAINT && std::chrono::steady_clock::now() < deadline) Pump();
  gallery.StopThumbnails();
  // One reading per step, one more after each repaint: a repaint every few thumbnails, and the
  // last one after the last thumbnail.
  const int repaints = gallery.Count(UM_GALLERY_REPAINT);
  EXPECT_EQ(gallery.events.back().msg, UM_GALLERY_REPAINT);
  // Worked through: after a repaint the clock is read once more as the new start, and the steps
  // that follow see 30, 60, 90 and 120 ms, so the fourth one passes 100 and repaints. That makes
  // about one repaint for every 4 thumbnails; with 155 entries some 38, well between the bounds of
  // 25 and 77.
  EXPECT_GT(repaints, int(all) / 6);
  EXPECT_LT(repaints, int(all) / 2);
}

}  // namespace
}  // namespace ctltest
