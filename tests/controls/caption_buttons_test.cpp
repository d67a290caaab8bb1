/*
 * Checks the generated button faces pixel by pixel, then uses the finished buttons with the mouse.
 * A strip holds three faces side by side, faded, normal and pressed, each as wide as the button,
 * so a test adds 0, 110 or 220 to an x within the face. The last test creates real buttons from
 * such strips and sees that clicks and disabling pick the right face.
 */
#include "controls/caption_buttons.h"
#include "tests/controls/control_fixture.h"
#include "ui/messages.h"

namespace ctltest {
namespace {

// The value is ARGB with blue in the low byte. The faces are grey, so the tests take that byte as
// the brightness.
uint32_t Pixel(const GdiCanvas& c, int x, int y) {
  Gdiplus::Color col;
  c.bitmap->GetPixel(x, y, &col);
  return col.GetValue();
}

TEST(CaptionButtons, FaceHasItsFrameShadowAndGradient) {
  auto face = DrawButtonFace(L"", 110, 23, 0xFF5A5A5Au, 0x80000000u, 0xFF6E6E6Eu, 0xFF3C3C3Cu);
  ASSERT_TRUE(face->bitmap);
  EXPECT_EQ(face->bitmap->GetWidth(), 110u);
  EXPECT_EQ(Pixel(*face, 0, 0), 0xFF3C3C3Cu) << "corners keep the page colour";
  EXPECT_EQ(Pixel(*face, 109, 22), 0xFF3C3C3Cu);
  EXPECT_EQ(Pixel(*face, 50, 0), 0xFF5A5A5Au) << "frame";
  EXPECT_EQ(Pixel(*face, 0, 11), 0xFF5A5A5Au);
  EXPECT_EQ(Pixel(*face, 109, 11), 0xFF5A5A5Au);
  EXPECT_EQ(Pixel(*face, 50, 22), 0xFF5A5A5Au);
  // Rows 3 and 19 lie inside the face, clear of the frame in rows 0 and 22.
  const uint32_t upper = Pixel(*face, 50, 3), lower = Pixel(*face, 50, 19);
  EXPECT_GT(upper & 0xFF, lower & 0xFF) << "light at the top, dark at the bottom";
  EXPECT_EQ(upper >> 24, 0xFFu);
}

TEST(CaptionButtons, TextStripHasAFadedFaceThenNormalThenPressed) {
  auto strip = MakeTextButtonStrip(110, L"Choose...", 23);
  ASSERT_TRUE(strip->bitmap);
  EXPECT_EQ(strip->bitmap->GetWidth(), 330u);
  EXPECT_EQ(strip->bitmap->GetHeight(), 23u);
  const uint32_t faded = Pixel(*strip, 50, 0), normal = Pixel(*strip, 160, 0);
  EXPECT_EQ(normal, 0xFF5A5A5Au);
  // Works out to 36 + 36 = 72; the tolerance allows for rounding in the blend.
  EXPECT_NEAR(double(faded & 0xFF), 0.4 * 0x5A + 0.6 * 0x3C, 1.5) << "40 % over the page colour";
  EXPECT_EQ(faded >> 24, 0xFFu);
  // Face x 100 lies to the right of the area searched for the caption below, so text does not
  // disturb the comparison.
  const uint32_t normalTop = Pixel(*strip, 110 + 100, 3), pressedTop = Pixel(*strip, 220 + 100, 3);
  EXPECT_GT(normalTop & 0xFF, pressedTop & 0xFF) << "the pressed face is darker at the top";
  int ink = 0;
  for (int y = 5; y < 18; ++y) {
    // Smoothed letters have few pure white pixels, so a bright blue byte counts too. A pixel adds
    // 1 at most.
    for (int x = 130; x < 200; ++x) ink += Pixel(*strip, x, y) == 0xFFFFFFFFu || (Pixel(*strip, x, y) & 0xFF) > 0xC0;
  }
  EXPECT_GT(ink, 10) << "the caption in white";
}

TEST(CaptionButtons, DropDownArrowStartsFifteenPixelsFromTheRight) {
  auto strip = MakeDropDownButtonStrip(110, 23);
  auto plain = MakeTextButtonStrip(110, L"", 23);
  int first = -1, last = -1;
  // The two strips should differ by the arrow alone. Going column by column makes first the
  // leftmost differing column and last the rightmost; with no difference first stays -1 and fails
  // the check.
  for (int x = 110; x < 220; ++x) {
    for (int y = 0; y < 23; ++y) {
      if (Pixel(*strip, x, y) != Pixel(*plain, x, y)) {
        if (first < 0) first = x - 110;
        last = x - 110;
      }
    }
  }
  EXPECT_GE(first, 95);
  EXPECT_LE(last, 104);
  EXPECT_GT(last, first);
}

TEST_F(ControlTest, GeneratedButtonsClickLikeImageButtons) {
  page.Record(UM_BUTTON_CLICKED);
  CCartoonButton text, drop;
  CreateTextButton(text, L"Settings...", &page, CRect(10, 10, 120, 33));
  CreateDropDownButton(drop, &page, CRect(10, 50, 120, 73));
  EXPECT_EQ(text.GetDlgCtrlID(), int(IDC_TEXT_BUTTON));
  EXPECT_EQ(drop.GetDlgCtrlID(), int(IDC_DROPDOWN_BUTTON));
  Pump();
  EXPECT_EQ(backend.PixelAt(text, 50, 0), 0xFF5A5A5Au) << "the normal face at rest";
  backend.Click(60, 20);
  Run(300);
  backend.Click(60, 60);
  Run(300);
  ASSERT_EQ(page.Of(UM_BUTTON_CLICKED).size(), 2u);
  EXPECT_EQ(page.Of(UM_BUTTON_CLICKED)[0].wParam, reinterpret_cast<WPARAM>(&text));
  EXPECT_EQ(page.Of(UM_BUTTON_CLICKED)[1].wParam, reinterpret_cast<WPARAM>(&drop));
  text.SetDisabled(TRUE);
  // The change of face is animated by timers, so time has to pass before the pixel is read.
  Run(300);
  const uint32_t faded = backend.PixelAt(text, 50, 0);
  EXPECT_NEAR(double(faded & 0xFF), 0.4 * 0x5A + 0.6 * 0x3C, 1.5) << "disabled: the faded face";
}

}  // namespace
}  // namespace ctltest
