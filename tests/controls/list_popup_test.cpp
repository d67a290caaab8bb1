/*
 * Opens two kinds of popup list, plain texts and font families, over a test page and checks their
 * place, scroll and reported picks. The fixtures hook the page's receiver, so a choice lands in a
 * vector that the tests compare. Open shows a popup and pumps messages; clicks then go to points
 * computed from the popup's screen position. Giving the page the focus closes a popup without
 * choosing. Two probe subclasses expose the row font lookup and replace the installed families
 * with a predictable list.
 */
#include "controls/list_popup.h"

#include <set>

#include "controls/font_popup.h"
#include "tests/controls/control_fixture.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

std::vector<std::wstring> Names(int n) {
  std::vector<std::wstring> out;
  for (int i = 0; i < n; ++i) out.push_back(L"Needle " + std::to_wstring(i));
  return out;
}

class ListPopupTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    page.Record(UM_LIST_ITEM_CHOSEN);
    page.onReceive = [this](UINT, WPARAM w, LPARAM) { chosen.push_back(msg::ListItemChosen::W(w)->currentText); };
  }
  CPopListWnd* Open(int n, const std::wstring& current, int x = 500, int y = 400) {
    auto* p = new CPopListWnd;
    p->Popup(&page, Names(n), current, x, y);
    // The handle is kept apart from the object because the closing checks run after the popup has
    // gone, and IsWindow needs just the handle.
    hwnd = p->m_hWnd;
    Pump();
    return p;
  }
  // The middle of row i on the screen, as the popup shows it now.
  POINT RowCentre(const CPopListWnd* p, int i) {
    // Rows start 21 pixels below the popup's top and are 22 high. ScrollY is zero or negative and
    // lifts them: row 3 of an unscrolled list is at top + 21 + 66 + 11 = top + 98.
    return POINT{p->ScreenPosition().left + 60, p->ScreenPosition().top + 21 + 22 * i + 11 + p->ScrollY()};
  }
  std::vector<std::wstring> chosen;
  HWND hwnd = nullptr;
};

// Eight rows fit, so the furthest scroll is -22 x (n - 8): -264 for 20 rows, none for 5 or 8. The
// window moves too. Row 10 of 20 opens at -66, 220 - 66 = 154 pixels into the list, so the
// window's top must be 397 - 21 - 154 = 222.
TEST_F(ListPopupTest, OpensWithTheCurrentRowLevelWithTheAnchor) {
  struct Case {
    int n, current;
    int scroll;
  } cases[] = {{5, 3, 0}, {8, 7, 0}, {20, 6, 0}, {20, 10, -66}, {20, 15, -264}, {20, 19, -264}, {9, 8, -22}};
  for (const Case& c : cases) {
    CPopListWnd* p = Open(c.n, L"Needle " + std::to_wstring(c.current));
    EXPECT_EQ(p->currentIndex, c.current);
    EXPECT_EQ(p->ScrollY(), c.scroll) << c.n << " " << c.current;
    RECT r{};
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.left, 490);
    EXPECT_EQ(r.right - r.left, 180);
    EXPECT_EQ(r.bottom - r.top, 226);
    EXPECT_EQ(r.top + 21 + 22 * c.current + c.scroll, 397) << "the current row's top 3 pixels above the anchor";
    page.SetFocus();  // closes it
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
  }
  EXPECT_TRUE(chosen.empty()) << "opening and losing the focus report nothing";
}

// Level with the anchor, row 0 would put the window's top at 1030 - 3 - 21 = 1006 and its bottom
// at 1232. Staying inside the work area takes precedence over that alignment.
TEST_F(ListPopupTest, StaysInsideTheWorkArea) {
  backend.SetWorkArea(RECT{0, 0, 1920, 1040});
  CPopListWnd* p = Open(20, L"Needle 0", 1900, 1030);
  RECT r{};
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.right, 1920);
  EXPECT_EQ(r.bottom, 1040);
  EXPECT_EQ(p->ScreenPosition().bottom, 1040);
  page.SetFocus();
  Pump();
}

TEST_F(ListPopupTest, APickIsReportedOnceThenThePopupCloses) {
  CPopListWnd* p = Open(5, L"Not there");
  // The fallback replaces the current text as well, so clicking row 0 counts as picking what is
  // already current and reports nothing. The font popup differs: there the first row is still a
  // change.
  EXPECT_EQ(p->currentIndex, 0) << "an unknown text selects the first row";
  EXPECT_EQ(p->currentText, L"Needle 0");
  const POINT current = RowCentre(p, 0);
  backend.Click(current.x, current.y);
  Pump();
  EXPECT_FALSE(IsWindow(hwnd)) << "clicking the current row closes";
  EXPECT_TRUE(chosen.empty());

  p = Open(5, L"Needle 1");
  const POINT other = RowCentre(p, 3);
  backend.MoveMouse(other.x, other.y);
  Pump();
  EXPECT_EQ(p->HoveredIndex(), 3);
  backend.Click(other.x, other.y);
  Pump();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], L"Needle 3");
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(ListPopupTest, WheelAndZonesScroll) {
  CPopListWnd* p = Open(9, L"Needle 0");
  const int x = p->ScreenPosition().left + 60, y = p->ScreenPosition().top + 100;
  const uint32_t idleUp = backend.PixelAt(hwnd, 86, 12);
  backend.Wheel(-120, x, y);
  Pump();
  EXPECT_EQ(p->ScrollY(), -22) << "the rest of the list, not a full step";
  EXPECT_NE(backend.PixelAt(hwnd, 86, 12), idleUp) << "the active up arrow";
  backend.Wheel(-120, x, y);
  Pump();
  EXPECT_EQ(p->ScrollY(), -22) << "at the end";
  backend.Wheel(120, x, y);
  Pump();
  EXPECT_EQ(p->ScrollY(), 0);
  page.SetFocus();
  Pump();

  // 40 rows are 880 pixels high and 176 of them show, hence the limit of -704. A zone click moves
  // the list by 336: from -704 to -368, then -32, then it is clamped at 0.
  p = Open(40, L"Needle 39");
  EXPECT_EQ(p->ScrollY(), -704);
  const POINT upZone{p->ScreenPosition().left + 80, p->ScreenPosition().top + 10};
  for (int want : {-368, -32, 0, 0}) {
    Run(600);  // apart, so that no click is taken for a double-click
    backend.Click(upZone.x, upZone.y);
    Pump();
    EXPECT_EQ(p->ScrollY(), want);
  }
  const POINT downZone{p->ScreenPosition().left + 80, p->ScreenPosition().top + 205};
  for (int want : {-336, -672, -704, -704}) {
    Run(600);
    backend.Click(downZone.x, downZone.y);
    Pump();
    EXPECT_EQ(p->ScrollY(), want);
  }
  EXPECT_TRUE(IsWindow(hwnd)) << "the zones do not close the list";
  page.SetFocus();
  Pump();
}

// Exposes the row font choice.
class ListProbe : public CPopListWnd {
 public:
  // RowFont needs a graphics object, so a small canvas is made just to supply one. A null font
  // means that the text names no installed family.
  bool OwnFace(const std::wstring& text) {
    GdiCanvas c;
    GdiCanvas::Create(c, 10, 10, Gdiplus::SmoothingModeDefault);
    return RowFont(PopListItem{text, RECT{}}, *c.graphics) != nullptr;
  }
};

TEST(ListPopupRows, ARowNamingAnInstalledFamilyIsDrawnInIt) {
  ListProbe probe;
  EXPECT_TRUE(probe.OwnFace(L"DejaVu Serif"));
  EXPECT_FALSE(probe.OwnFace(L"Needle 1"));
  EXPECT_FALSE(probe.OwnFace(L""));
}

// A font list over a family list of our own.
class FontProbe : public CFontComboPopWnd {
 public:
  explicit FontProbe(int n) : n_(n) {}
  using CFontComboPopWnd::LoadFamilies;
  // Declaring this overload hides the base class's others by name, hence the using-declaration
  // above it. Old rows are removed first, so the list does not depend on what is installed.
  void LoadFamilies() override {
    DeleteAllItems();
    for (int i = 0; i < n_; ++i) AddFamily(L"Family " + std::to_wstring(i));
  }

 private:
  int n_;
};

class FontPopupTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    page.Record(UM_FONT_CHOSEN);
    page.onReceive = [this](UINT, WPARAM w, LPARAM) { faces.push_back(msg::FontChosen::W(w)->face); };
  }
  template <class P>
  P* Open(P* p, const std::wstring& face) {
    p->anchor = POINT{600, 500};
    p->face = face;
    p->Popup(&page);
    hwnd = p->m_hWnd;
    Pump();
    return p;
  }
  void Close() {
    page.SetFocus();
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
  }
  std::vector<std::wstring> faces;
  HWND hwnd = nullptr;
};

// Fourteen rows of 24 pixels fit, so 40 families scroll at most 960 - 336 = 624. Family 20 opens
// at -312, which is 480 - 312 = 168 pixels into the list.
TEST_F(FontPopupTest, OpensScrolledToTheCurrentFamily) {
  struct Case {
    int n, current, scroll;
  } cases[] = {{14, 13, 0}, {40, 6, 0}, {40, 20, -312}, {40, 36, -624}, {40, 39, -624}};
  for (const Case& c : cases) {
    auto* p = Open(new FontProbe(c.n), L"Family " + std::to_wstring(c.current));
    EXPECT_EQ(p->ScrollY(), c.scroll) << c.n << " " << c.current;
    RECT r{};
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.right - r.left, 254);
    EXPECT_EQ(r.bottom - r.top, 386);
    EXPECT_EQ(r.top + 21 + 24 * c.current + c.scroll, 497);
    // The wheel does nothing past either end.
    if (c.scroll == 0 || c.scroll == -624) {
      backend.Wheel(c.scroll == 0 ? 120 : -120, r.left + 60, r.top + 100);
      Pump();
      EXPECT_EQ(p->ScrollY(), c.scroll);
    }
    Close();
  }
  EXPECT_TRUE(faces.empty());
}

TEST_F(FontPopupTest, AChoiceSetsTheFaceAndIsReportedOnce) {
  auto* p = Open(new FontProbe(10), L"Family 2");
  const RECT pos = p->ScreenPosition();
  backend.Click(pos.left + 60, pos.top + 21 + 24 * 2 + 12);
  Pump();
  EXPECT_TRUE(faces.empty()) << "the current family";
  EXPECT_FALSE(IsWindow(hwnd));
  p = Open(new FontProbe(10), L"Family 2");
  // The first popup's rectangle still serves, since the same anchor, row count and face put the
  // second one in the same place.
  backend.Click(pos.left + 60, pos.top + 21 + 24 * 5 + 12);
  Pump();
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0], L"Family 5");
  // A face that is not listed marks the first row, and choosing that row is still a change.
  p = Open(new FontProbe(10), L"Not Installed");
  EXPECT_EQ(p->currentIndex, 0);
  // The position is read afresh: with row 0 current instead of row 2, the window opens 48 pixels
  // lower.
  const RECT at = p->ScreenPosition();
  backend.Click(at.left + 60, at.top + 21 + 12);
  Pump();
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[1], L"Family 0");
}

TEST(FontPopupFamilies, FamiliesThatDoNotLoadAreLeftOut) {
  CFontComboPopWnd popup;
  popup.LoadFamilies({L"DejaVu Sans", L"No Such Family", L"", L"Liberation Serif"});
  ASSERT_EQ(popup.items.size(), 2u);
  EXPECT_EQ(popup.items[0]->text, L"DejaVu Sans");
  EXPECT_EQ(popup.items[1]->text, L"Liberation Serif");
}

TEST_F(FontPopupTest, ListsTheInstalledFamiliesOnce) {
  auto* p = Open(new CFontComboPopWnd, L"DejaVu Sans");
  ASSERT_GT(p->items.size(), 2u);
  EXPECT_GE(p->FindItem(L"DejaVu Sans"), 0);
  EXPECT_EQ(p->currentIndex, p->FindItem(L"DejaVu Sans"));
  std::set<std::wstring> seen;
  for (const auto& item : p->items) EXPECT_TRUE(seen.insert(item->text).second) << "listed once";
  Close();
}

}  // namespace
}  // namespace ctltest
