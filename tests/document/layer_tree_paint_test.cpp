// What the layer tree paints: the background, the skins of the row states, the separator under
// the last row, the icon frame, the texts, and the floating row of a drag.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "canvas/png_resource.h"
#include "platform/gdiplus/image_codec.h"
#include "tests/document/tree_fixture.h"

namespace doctest {
namespace {

class TreePaintTest : public TreeTest {
 protected:
  uint32_t At(int x, int y) {
    Pump();
    return backend.PixelAt(tree.m_hWnd, x, y);
  }
  uint32_t Skin(int png, int x, int y) {
    auto bitmap = LoadPngResource(png);
    Gdiplus::Color c;
    bitmap->GetPixel(x, y, &c);
    return c.GetValue();
  }
  // Pixels lighter than the level in every channel: the text.
  int InkIn(int left, int top, int right, int bottom, uint32_t level = 0xC0) {
    Pump();
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const uint32_t p = backend.PixelAt(tree.m_hWnd, x, y);
        if (((p >> 16) & 0xFF) > level && ((p >> 8) & 0xFF) > level && (p & 0xFF) > level) ++ink;
      }
    }
    return ink;
  }
  // Writes the tree as a PNG into $DV_SHOT_DIR for a look, when that is set.
  void Shot(const char* name) {
    const char* dir = std::getenv("DV_SHOT_DIR");
    if (!dir) return;
    Pump();
    CRect client;
    tree.GetClientRect(&client);
    Gdiplus::Bitmap bitmap(client.Width(), client.Height());
    for (int y = 0; y < client.Height(); ++y)
      for (int x = 0; x < client.Width(); ++x) bitmap.SetPixel(x, y, Gdiplus::Color(backend.PixelAt(tree.m_hWnd, x, y)));
    std::vector<unsigned char> png;
    ASSERT_TRUE(Gdiplus::EncodePng(bitmap, &png));
    std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  }
};

TEST_F(TreePaintTest, RowsSkinsLinesAndTexts) {
  Load({2, 0, 1});
  tree.SelectByKey(Obj(L"E1"));
  static_cast<LayerDataGroup*>(tree.FindItem(Obj(L"L3")))->collapsed = 1;
  tree.FindItem(Obj(L"E2"))->name.clear();
  tree.FindItem(Obj(L"E2"))->caption = L"Label";
  tree.UpdateLayout(TRUE);
  Shot("layer_tree");
  // Rows: L1 0, E1 42, E2 84, L2 126, L3 168 (collapsed), its line at 210, then background.
  EXPECT_EQ(At(150, 20), Skin(222, 150, 20)) << "a layer row, normal";
  EXPECT_EQ(At(150, 42 + 35), Skin(231, 150, 35)) << "the selected member";
  EXPECT_EQ(At(150, 84 + 35), Skin(223, 150, 35)) << "a member row, normal";
  EXPECT_EQ(At(5, 210), 0xFF191919u) << "the line under the last row";
  EXPECT_EQ(At(5, 126), 0xFF191919u) << "the line under a layer's block, between the rows";
  EXPECT_EQ(At(5, 84), 0xFF5E5E5Eu) << "no line between members of one layer";
  EXPECT_EQ(At(5, 230), 0xFF5E5E5Eu) << "the background below the rows";
  EXPECT_EQ(At(235, 250), 0xFF5E5E5Eu) << "no scroll bar: the strip shows the background";
  // The glyphs: expanded at (40, 9) for L1, collapsed at (41, 8) for L3 (11 x 9 and 9 x 11).
  EXPECT_EQ(At(45, 10), Skin(229, 5, 1));
  EXPECT_EQ(At(43, 168 + 13), Skin(228, 2, 5));
  // The texts, in the box from x + 55, y + 6, 13 high: the names white, the caption dimmer.
  EXPECT_GT(InkIn(55, 6, 120, 19), 5);
  EXPECT_EQ(InkIn(55, 22, 200, 42), 0) << "nothing outside the text box";
  EXPECT_GT(InkIn(55, 84 + 6, 120, 84 + 19, 0xA0), 5);
  EXPECT_EQ(InkIn(55, 84 + 6, 120, 84 + 19), 0) << "the caption is not drawn opaque";
}

TEST_F(TreePaintTest, FloatingRowFollowsThePointerWhileDragging) {
  Load({2, 1});
  follow = false;
  Down(100, 63);  // E1, pressed 21 px below its top
  Move(100, 100);
  Move(100, 110);
  Shot("layer_tree_drag");
  // The floating member skin from y 110 - 21 = 89, 56 high; drawn last, over the rows.
  EXPECT_EQ(At(150, 89 + 20), Skin(230, 150, 20));
  Up(100, 110);
}

}  // namespace
}  // namespace doctest
