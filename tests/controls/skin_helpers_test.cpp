/*
 * Checks three helpers behind the skinned controls: an animator that steps through picture frames,
 * a hit tester that turns mouse events into codes, and the surface of a layered popup. The frames
 * are solid colours, so a delivered picture can be traced back to its index. The hit tests feed
 * whole event sequences, because a code depends on the events before it.
 */
#include <vector>

#include "controls/frame_animator.h"
#include "controls/layered_window_dc.h"
#include "controls/mouse_hit.h"
#include "tests/controls/control_fixture.h"

namespace ctltest {
namespace {

// An animator with one row of `frames` frames of 4 x 4, frame i filled with FrameColor(i).
void Fill(FrameAnimator& a, int frames) {
  GdiCanvas strip;
  MakeStrip(strip, frames, 4, 4);
  // The row has to exist before its frames, because AddFrame drops a frame meant for a missing
  // row.
  a.AddRow();
  for (int i = 0; i < frames; ++i) a.AddFrame(&strip, i * 4, 0, 4, 4, 0);
}

int FrameOf(const helper::YPicture* p) {
  if (p == nullptr || !p->bitmap) return -1;
  Gdiplus::Color c;
  p->bitmap->GetPixel(1, 1, &c);
  return FrameIndexOf(c.GetValue());
}

TEST(FrameAnimator, TargetsReachTheKeyOfTheirStateOneFrameAtATime) {
  struct Case {
    int from;
    int target;
    std::vector<int> frames;  // delivered by the TRUE ticks
  } cases[] = {
      {2, 4, {3, 4, 5, 6, 7}},  // key 7: five TRUE ticks
      {9, 2, {8, 7, 6, 5, 4, 3}},
      {4, 3, {4}},              // at the key already: one TRUE tick
      {0, 9, {1}},              // outside 0-5: the key of state 1
  };
  for (const auto& c : cases) {
    FrameAnimator a;
    Fill(a, 10);
    // The array index is the state and the value its key frame: state 4 maps to frame 7, so from
    // frame 2 the ticks give 3 to 7.
    a.SetKeys({0, 1, 3, 4, 7, 9});
    a.current = c.from;
    a.SetTarget(c.target);
    std::vector<int> seen;
    helper::YPicture* p = nullptr;
    while (a.Step(&p)) seen.push_back(FrameOf(p));
    EXPECT_EQ(seen, c.frames) << c.from << " -> " << c.target;
    EXPECT_EQ(a.done, 1);
    EXPECT_FALSE(a.Step(&p));
  }
}

TEST(FrameAnimator, KeysOfStatesTwoAndThreeAreTheirOwn) {
  FrameAnimator a;
  // Each key differs from its state by 10, so a mix-up of two states would show. States outside
  // 0-5 fall back to state 1, whose key is 11.
  a.SetKeys({10, 11, 12, 13, 14, 15});
  for (int s = 0; s < 6; ++s) EXPECT_EQ(a.KeyOf(s), 10 + s);
  EXPECT_EQ(a.KeyOf(-1), 11);
  EXPECT_EQ(a.KeyOf(6), 11);
}

TEST(FrameAnimator, ARowChangeAfterTheAnimationGivesOneRepaint) {
  FrameAnimator a;
  Fill(a, 3);
  a.AddRow();
  GdiCanvas strip;
  MakeStrip(strip, 6, 4, 4);
  // Row 1 holds colours 3-5 at its indexes 0-2, so key 0 reads as 3 there but as 0 in row 0.
  for (int i = 3; i < 6; ++i) a.AddFrame(&strip, i * 4, 0, 4, 4, 1);
  a.SetKeys({0, 0, 0, 0, 0, 0});
  a.SetTarget(1);
  helper::YPicture* p = nullptr;
  while (a.Step(&p)) {
  }
  // The row is set directly, with no new target, so Step has to notice the change itself and
  // report it once although the animation has ended.
  a.row = 1;
  EXPECT_TRUE(a.Step(&p));
  EXPECT_EQ(FrameOf(p), 3);
  EXPECT_FALSE(a.Step(&p));
  a.row = 7;
  EXPECT_TRUE(a.Step(&p));
  EXPECT_EQ(p, nullptr) << "a row out of range gives no picture";
}

TEST(FrameAnimator, FramesNeedASourceAndAnExistingRow) {
  FrameAnimator a;
  GdiCanvas empty;
  a.AddFrame(&empty, 0, 0, 4, 4, 0);  // no row yet
  a.AddRow();
  a.AddFrame(nullptr, 0, 0, 4, 4, 0);
  a.AddFrame(&empty, 0, 0, 4, 4, 0);
  EXPECT_EQ(a.rows.At(0)->Count(), 0);
}

TEST(MouseHit, SequencesGiveTheirCodes) {
  using K = helper::MouseKind;
  struct Event {
    int kind;
    int x, y;
    int code;
  };
  struct Case {
    const char* name;
    std::vector<Event> events;
  } cases[] = {
      {"press outside, in, release",
       {{K::MOUSE_DOWN, 50, 5, 13}, {K::MOUSE_MOVE, 5, 5, 6}, {K::MOUSE_UP, 5, 5, 15}}},
      {"hover, press, out, in, release",
       {{K::MOUSE_MOVE, 5, 5, 6},
        {K::MOUSE_DOWN, 5, 5, 12},
        {K::MOUSE_MOVE, 50, 5, 5},
        {K::MOUSE_MOVE, 60, 5, 9},
        {K::MOUSE_MOVE, 5, 5, 4},
        {K::MOUSE_MOVE, 6, 5, 8},
        {K::MOUSE_UP, 5, 5, 14}}},
      {"moves without the button", {{K::MOUSE_MOVE, 50, 5, 11}, {K::MOUSE_MOVE, 5, 5, 6}, {K::MOUSE_MOVE, 6, 6, 10}, {K::MOUSE_MOVE, 50, 5, 7}}},
      {"leave twice", {{K::MOUSE_MOVE, 5, 5, 6}, {K::MOUSE_DOWN, 5, 5, 12}, {K::MOUSE_LEAVE, 0, 0, 17}, {K::MOUSE_LEAVE, 0, 0, 16}, {K::MOUSE_UP, 5, 5, 15}}},
      {"right and bottom edges lie outside", {{K::MOUSE_DOWN, 20, 5, 13}, {K::MOUSE_DOWN, 5, 10, 13}, {K::MOUSE_DOWN, 19, 9, 12}}},
      {"other kinds", {{7, 5, 5, 18}}},
  };
  for (const auto& c : cases) {
    // A fresh tester for each sequence, since it remembers earlier events. A press outside is not
    // held: moving in then gives the plain enter code 6 and the release 15, while a press still
    // held from inside ends in 14.
    helper::IMouseCtrlEx hit;
    hit.rect = RECT{0, 0, 20, 10};
    std::vector<int> codes, expected;
    for (const auto& e : c.events) {
      helper::MouseEvent m{e.x, e.y, e.kind, 0};
      codes.push_back(hit.HitTest(m));
      EXPECT_EQ(m.result, codes.back());
      expected.push_back(e.code);
    }
    EXPECT_EQ(codes, expected) << c.name;
  }
}

TEST(MouseHit, RegionModeWithoutARegionIsAlwaysOutside) {
  helper::IMouseCtrlEx hit;
  hit.rect = RECT{0, 0, 20, 10};
  // In region mode the rectangle no longer decides: (5, 5) lies in it yet is outside while no
  // region is set, and (10, 5) misses the 4 x 4 region.
  hit.useRegion = 1;
  EXPECT_FALSE(hit.Contains(5, 5));
  hit.region = std::make_unique<Gdiplus::Region>(Gdiplus::RectF(0, 0, 4, 4));
  EXPECT_TRUE(hit.Contains(1, 1));
  EXPECT_FALSE(hit.Contains(10, 5));
}

TEST_F(ControlTest, LayeredSurfaceMovesThePopupAndShowsItsPixels) {
  CWnd popup;
  popup.CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10),
                 &page, 0);
  LayeredWindowDC layered;
  Gdiplus::Graphics* g = layered.Create(30, 20, popup);
  ASSERT_NE(g, nullptr);
  Gdiplus::SolidBrush half{Gdiplus::Color(0x80FF0000u)};
  g->FillRectangle(&half, 0.0f, 0.0f, 15.0f, 20.0f);
  // The surface's 30 x 20 replaces the popup's 10 x 10, so the window ends at (230, 120). Red 0xFF
  // at alpha 0x80 is stored as 0x80.
  layered.Update(200, 100);
  EXPECT_TRUE(popup.GetExStyle() & WS_EX_LAYERED);
  CRect r;
  popup.GetWindowRect(&r);
  EXPECT_EQ(r, CRect(200, 100, 230, 120));
  EXPECT_EQ(backend.PixelAt(popup, 2, 2), 0x80800000u) << "premultiplied, as drawn";
  EXPECT_EQ(backend.PixelAt(popup, 20, 2), 0u) << "untouched pixels stay transparent";
  layered.Release();
  EXPECT_EQ(layered.graphics, nullptr);
  popup.DestroyWindow();
}

}  // namespace
}  // namespace ctltest
