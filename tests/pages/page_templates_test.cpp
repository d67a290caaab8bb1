// The property-page and sub-page templates as a user sees them at 96 dpi: every page fits the
// design page's page container, every sub-page fits the place its page gives it, and nothing
// shown on a page covers anything else: labels, edits with the slider button beside them, check
// boxes, group headers (the control hook makes every group box a 525 x 18 header at x 6) and the
// controls the pages make over their hidden placeholder statics.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pages/page_table.h"
#include "platform/sys/utf.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_template.h"
#include "platform/win/headless/headless_backend.h"
#include "platform/win/win.h"
#include "ui/main_layout.h"

namespace {

// What a page makes over a hidden static of its template.
enum class Made {
  Nothing,      // the static places nothing
  Swatch,       // a 28 x 28 colour button at its top-left
  SmallPicker,  // a 28 x 28 option picker at its top-left
  Placement,    // the fill sub-page's 80 x 28 placement picker at its top-left
  TextButton,   // "Choose..." or "Settings...": 110 x 23, 3 pixels below its top-left
  DropDown,     // the font family button, 110 x 23 at its top-left
  Full,         // a picker, position editor, state strip, picture or sub-page on its whole rectangle
  Wide,         // the shadow or mask sub-page, 500 x 42 at its top-left
};

// The fill sub-page shows its colour controls or its picture controls, never both.
enum Mode { kAlways = 0, kColour = 1, kPicture = 2 };

struct Placeholder {
  int id;
  Made made;
  int subPage = 0;  // the template of the sub-page made there
  Mode mode = kAlways;
};

constexpr int kFill = 247, kBorder = 249, kFont = 258, kFrame = 259, kShadow = 273, kOffset = 274, kMask = 275,
              kMaskPopup = 276;

// The placeholders of every template and what the pages put there.
const std::map<int, std::vector<Placeholder>>& Placeholders() {
  static const std::map<int, std::vector<Placeholder>> table = [] {
    const Placeholder style{232, Made::Full}, placement{233, Made::Full}, editor{206, Made::Full},
        strip{261, Made::Full}, border{254, Made::Full, kBorder};
    auto fillAt = [](int id) { return Placeholder{id, Made::Full, kFill}; };
    auto fontAt = [](int id) { return Placeholder{id, Made::Full, kFont}; };
    auto shadowAt = [](int id) { return Placeholder{id, Made::Wide, kShadow}; };
    auto maskAt = [](int id) { return Placeholder{id, Made::Wide, kMask}; };
    auto swatch = [](int id) { return Placeholder{id, Made::Swatch}; };
    std::map<int, std::vector<Placeholder>> t;
    t[kFill] = {{242, Made::Swatch, 0, kColour}, {242, Made::Placement, 0, kPicture}, {243, Made::Swatch, 0, kColour},
                {244, Made::SmallPicker, 0, kColour}, {244, Made::TextButton, 0, kPicture}, {245, Made::Nothing},
                {246, Made::Nothing}};
    t[kBorder] = {swatch(238), {239, Made::SmallPicker}};
    t[kFont] = {{252, Made::DropDown}, swatch(253)};
    t[kFrame] = {swatch(265), swatch(264), {263, Made::SmallPicker}};
    t[kShadow] = {};
    t[kOffset] = {swatch(1005)};
    t[kMask] = {{1006, Made::TextButton}};
    t[kMaskPopup] = {editor};
    t[242] = {};
    t[243] = t[290] = {editor};
    t[265] = {style, border, {256, Made::Full, kFrame}, fillAt(255)};
    t[244] = {style, placement, border, {256, Made::Full, kFrame}, fillAt(255)};
    t[246] = {style, border, fillAt(245), shadowAt(246), maskAt(247)};
    t[283] = {fillAt(255), maskAt(248)};
    t[248] = {style, border, fillAt(255), shadowAt(246), maskAt(248)};
    t[253] = {style, placement, border, fillAt(255), shadowAt(246)};
    t[254] = {placement, border, fillAt(255), shadowAt(246)};
    t[271] = t[292] = {style, {239, Made::Full}, border, fillAt(256), fillAt(255)};
    t[256] = t[268] = t[289] = {style, placement, border, fillAt(255)};
    t[257] = t[269] = t[288] = {style, {233, Made::Nothing}, fontAt(255)};
    t[261] = t[270] = t[277] = {placement, border, fillAt(255)};
    t[281] = {style, placement, border, fillAt(255)};
    t[264] = {fontAt(255)};
    t[266] = {strip, style, swatch(265), swatch(264)};
    t[267] = {style, swatch(287), swatch(266), swatch(267)};
    t[291] = {style, swatch(287), swatch(267)};
    t[272] = {style, border, fillAt(245), fillAt(246), fillAt(247)};
    t[280] = {style, fillAt(245)};
    t[279] = t[278] = {style, strip, fillAt(245)};
    t[284] = {editor, swatch(239), style, placement, fillAt(246), fillAt(245)};
    t[285] = {placement, swatch(1013), fontAt(255)};
    t[286] = {fontAt(255)};
    t[287] = {placement, swatch(1013)};
    t[260] = {};
    return t;
  }();
  return table;
}

// The modes worth looking at one by one.
std::vector<Mode> ModesOf(int templateId) {
  return templateId == kFill ? std::vector<Mode>{kColour, kPicture} : std::vector<Mode>{kAlways};
}

// Template controls shown in one mode only.
Mode ModeOf(int templateId, int id) { return templateId == kFill && id == 1003 ? kColour : kAlways; }

constexpr int kSliderRoom = 17;  // the slider button a numeric edit may carry, right beside it

struct Box {
  std::string what;
  RECT r;
};

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RECT Rect(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }

std::string Name(int templateId, int id, const char* what = "control") {
  return "template " + std::to_string(templateId) + " " + what + " " + std::to_string(id);
}

class PageTemplates : public ::testing::Test {
 protected:
  // The template with its rectangles in pixels at 96 dpi.
  struct Laid {
    const win::DialogTemplate* t = nullptr;
    SIZE size{};
    std::vector<RECT> items;
  };

  void TearDown() override {
    for (auto& [t, font] : fonts_) DeleteObject(font);
  }

  Laid Lay(int id) {
    Laid l;
    l.t = win::FindDialogTemplate(id);
    if (!l.t) return l;
    const SIZE base = win::DialogBaseUnits(Font(*l.t));
    auto x = [&](int u) { return static_cast<int>(u * static_cast<double>(base.cx) / 4 + 0.5); };
    auto y = [&](int u) { return static_cast<int>(u * static_cast<double>(base.cy) / 8 + 0.5); };
    l.size = SIZE{x(l.t->cx), y(l.t->cy)};
    for (const win::DialogItem& it : l.t->items) l.items.push_back(Rect(x(it.x), y(it.y), x(it.cx), y(it.cy)));
    return l;
  }

  HFONT Font(const win::DialogTemplate& t) {
    HFONT& f = fonts_[&t];
    if (!f) f = win::CreateTemplateFont(t, 96);
    return f;
  }

  SIZE TextSize(const win::DialogTemplate& t, const std::wstring& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, Font(t));
    SIZE s{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &s);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return s;
  }

  // What a user sees of the template in one mode; each entry names its control.
  std::vector<Box> Shown(int id, Mode mode) {
    const Laid l = Lay(id);
    std::vector<Box> boxes;
    const auto& places = Placeholders().at(id);
    for (std::size_t i = 0; i < l.t->items.size(); ++i) {
      const win::DialogItem& it = l.t->items[i];
      RECT r = l.items[i];
      const bool group = it.className == L"Button" && (it.style & BS_TYPEMASK) == BS_GROUPBOX;
      if (group) {
        boxes.push_back({Name(id, it.id, "header"), Rect(6, r.top, 525, 18)});
        continue;
      }
      if (!(it.style & WS_VISIBLE)) {
        for (const Placeholder& p : places) {
          if (p.id != it.id || p.made == Made::Nothing || (p.mode != kAlways && mode != kAlways && p.mode != mode))
            continue;
          boxes.push_back({Name(id, it.id, "placeholder"), MadeRect(p, r)});
        }
        continue;
      }
      const Mode only = ModeOf(id, it.id);
      if (only != kAlways && mode != kAlways && only != mode) continue;
      if (it.className == L"Edit") r.right += kSliderRoom;
      boxes.push_back({Name(id, it.id), r});
    }
    if (id == kShadow) boxes.push_back({"the offset sub-page", OffsetPlace(l)});
    return boxes;
  }

  static RECT MadeRect(const Placeholder& p, const RECT& r) {
    switch (p.made) {
      case Made::Swatch:
      case Made::SmallPicker: return Rect(r.left, r.top, 28, 28);
      case Made::Placement: return Rect(r.left, r.top, 80, 28);
      case Made::TextButton: return Rect(r.left, r.top + 3, 110, 23);
      case Made::DropDown: return Rect(r.left, r.top, 110, 23);
      case Made::Wide: return Rect(r.left, r.top, 500, 42);
      case Made::Full:
      case Made::Nothing: break;
    }
    return r;
  }

  // The offset sub-page sits in the shadow sub-page at x 120, 430 wide, over its full height;
  // what passes the shadow sub-page's right edge is cut off.
  static RECT OffsetPlace(const Laid& shadow) {
    return RECT{120, 0, std::min<LONG>(120 + 430, shadow.size.cx), shadow.size.cy};
  }

  // The smallest rectangle from the origin holding everything the template shows.
  SIZE Extent(int id) {
    SIZE e{};
    for (Mode m : ModesOf(id)) {
      for (const Box& b : Shown(id, m)) {
        e.cx = std::max(e.cx, b.r.right);
        e.cy = std::max(e.cy, b.r.bottom);
      }
    }
    return e;
  }

  static std::vector<int> Ids() {
    std::set<int> ids{242, kFill, kBorder, kFont, kFrame, kShadow, kOffset, kMask, kMaskPopup};
    for (const SettingPageRow& row : SettingPageRows()) ids.insert(row.templateId);
    return {ids.begin(), ids.end()};
  }

  win::HeadlessBackend backend;
  std::map<const win::DialogTemplate*, HFONT> fonts_;
};

TEST_F(PageTemplates, EveryPageAndSubPageTemplateIsEmbeddedAsAChildDialog) {
  EXPECT_EQ(win::LoadDialogTemplates(), std::vector<std::string>{});
  for (int id : Ids()) {
    const win::DialogTemplate* t = win::FindDialogTemplate(id);
    ASSERT_NE(t, nullptr) << id;
    EXPECT_EQ(t->style & (WS_CHILD | WS_VISIBLE | WS_CAPTION), DWORD(WS_CHILD)) << id << ": hidden child, no caption";
    EXPECT_EQ(t->face, L"MS Shell Dlg") << id;
    EXPECT_EQ(t->pointSize, 8) << id;
    EXPECT_TRUE(Placeholders().count(id)) << id << " has no placeholder row in this test";
  }
}

TEST_F(PageTemplates, EveryHiddenStaticIsAPlaceholderThePagesKnow) {
  for (int id : Ids()) {
    const win::DialogTemplate* t = win::FindDialogTemplate(id);
    ASSERT_NE(t, nullptr) << id;
    std::set<int> hidden;
    for (const win::DialogItem& it : t->items)
      if (it.className == L"Static" && !(it.style & WS_VISIBLE) && it.text.empty()) hidden.insert(it.id);
    std::set<int> known;
    for (const Placeholder& p : Placeholders().at(id)) known.insert(p.id);
    for (int h : hidden) EXPECT_TRUE(known.count(h)) << Name(id, h, "hidden static") << " places nothing known";
    for (int k : known) {
      const bool present = std::any_of(t->items.begin(), t->items.end(), [&](const win::DialogItem& it) {
        return it.id == k && it.className == L"Static" && !(it.style & WS_VISIBLE);
      });
      EXPECT_TRUE(present) << Name(id, k, "placeholder") << " is missing or visible";
    }
  }
}

TEST_F(PageTemplates, PagesFitTheContainerAndControlsTheirDialog) {
  const MainLayout& layout = MainLayout::Get();
  const LONG areaWidth = layout.pageArea.right - layout.pageArea.left;
  const SIZE container{areaWidth - layout.designLeftColumn - layout.designRightColumn,
                       layout.pageArea.bottom - layout.pageArea.top};
  ASSERT_EQ(container.cx, 538);
  ASSERT_EQ(container.cy, 530);
  const std::set<int> subPages{kFill, kBorder, kFont, kFrame, kShadow, kOffset, kMask, kMaskPopup};
  for (int id : Ids()) {
    const Laid l = Lay(id);
    if (!subPages.count(id)) {
      EXPECT_LE(l.size.cx, container.cx) << id;
      EXPECT_LE(l.size.cy, container.cy) << id;
    }
    for (std::size_t i = 0; i < l.items.size(); ++i) {
      const RECT& r = l.items[i];
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= l.size.cx && r.bottom <= l.size.cy)
          << Name(id, l.t->items[i].id) << " leaves the dialog";
    }
    for (Mode m : ModesOf(id)) {
      for (const Box& b : Shown(id, m)) {
        EXPECT_TRUE(b.r.left >= 0 && b.r.top >= 0 && b.r.right <= l.size.cx && b.r.bottom <= l.size.cy)
            << b.what << " leaves the dialog";
      }
    }
  }
  // The mask popup page fills its panel's 483 x 286 client place.
  const Laid popup = Lay(kMaskPopup);
  EXPECT_EQ(popup.size.cx, 483);
  EXPECT_EQ(popup.size.cy, 286);
}

TEST_F(PageTemplates, NothingShownCoversAnythingElse) {
  for (int id : Ids()) {
    for (Mode m : ModesOf(id)) {
      const std::vector<Box> boxes = Shown(id, m);
      for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
          EXPECT_FALSE(Overlap(boxes[a].r, boxes[b].r)) << boxes[a].what << " covers " << boxes[b].what;
    }
  }
}

TEST_F(PageTemplates, CaptionsAreNotClipped) {
  for (int id : Ids()) {
    const Laid l = Lay(id);
    for (std::size_t i = 0; i < l.items.size(); ++i) {
      const win::DialogItem& it = l.t->items[i];
      if (it.className != L"Static" || it.text.empty() || !(it.style & WS_VISIBLE)) continue;
      const SIZE text = TextSize(*l.t, it.text);
      const RECT& r = l.items[i];
      EXPECT_LE(text.cx, r.right - r.left) << Name(id, it.id) << " \"" << sys::ToUtf8(it.text) << "\"";
      EXPECT_LE(text.cy, r.bottom - r.top) << Name(id, it.id);
    }
  }
}

TEST_F(PageTemplates, EverySubPageFitsThePlaceItsPageGivesIt) {
  struct Given {
    std::string where;
    int subPage;
    SIZE place;
  };
  std::vector<Given> places;
  for (int id : Ids()) {
    const Laid l = Lay(id);
    for (std::size_t i = 0; i < l.items.size(); ++i) {
      for (const Placeholder& p : Placeholders().at(id)) {
        if (p.id != l.t->items[i].id || !p.subPage) continue;
        const RECT r = MadeRect(p, l.items[i]);
        places.push_back({Name(id, p.id, "placeholder"), p.subPage, SIZE{r.right - r.left, r.bottom - r.top}});
      }
    }
  }
  // The offset sub-page shows only where the shadow sub-page reaches.
  const RECT offset = OffsetPlace(Lay(kShadow));
  places.push_back({"the offset sub-page in the shadow sub-page", kOffset,
                    SIZE{offset.right - offset.left, offset.bottom - offset.top}});
  ASSERT_GT(places.size(), 40u);
  for (const Given& g : places) {
    const SIZE e = Extent(g.subPage);
    EXPECT_LE(e.cx, g.place.cx) << g.where << ": sub-page " << g.subPage << " is " << e.cx << " wide";
    EXPECT_LE(e.cy, g.place.cy) << g.where << ": sub-page " << g.subPage << " is " << e.cy << " high";
  }
  // The wide sub-pages are laid out at the size their pages give them.
  for (int id : {kShadow, kMask}) {
    const Laid l = Lay(id);
    EXPECT_EQ(l.size.cx, 500) << id;
    EXPECT_EQ(l.size.cy, 42) << id;
  }
}

}  // namespace
