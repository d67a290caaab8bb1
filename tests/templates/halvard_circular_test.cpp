#include "templates/halvard_circular.h"

#include <gtest/gtest.h>

#include <set>

#include "catalog/entries/tree_text.h"
#include "model/label_element.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"

using namespace GGauge;

TEST(HalvardCircularTest, StartUpTemplateShape) {
  std::unique_ptr<GDataRoot> root = CLibHalvardCircular6().Build(160, 160, 0);
  EXPECT_EQ(root->canvas.Width, 160);
  EXPECT_EQ(root->canvas.Height, 160);
  ASSERT_EQ(root->layers.size(), 1u);
  GGroupLayer& layer = *root->layers[0];
  EXPECT_EQ(layer.instanceName, L"ControlLayer1");
  ASSERT_EQ(layer.children.size(), 10u);
  EXPECT_EQ(layer.children.front()->instanceName, L"Cap1");
  EXPECT_EQ(layer.children.back()->typeId, kTypeGMemberFrameRound);
  for (size_t i : {2u, 3u}) {
    auto& label = dynamic_cast<GMemberLabel&>(*layer.children[i]);
    EXPECT_EQ(label.instanceName, L"Label" + std::to_wstring(i - 1));
    EXPECT_EQ(label.text, L"Dravimont");
  }
}

TEST(HalvardCircularTest, CapLiesOverTheNeedleAtTheCentre) {
  // The cap is listed first, so it is drawn last: the centre shows the cap's grey, not the
  // needle's black.
  std::unique_ptr<GDataRoot> root = CLibHalvardCircular6().Build(160, 160, 0);
  Gdiplus::Bitmap bitmap(160, 160);
  {
    Gdiplus::Graphics graphics(&bitmap);
    root->Draw(graphics);
  }
  const Gdiplus::ARGB centre = bitmap.GetPixelArgb(80, 80);
  EXPECT_EQ(centre >> 24, 0xFFu);
  EXPECT_GT(centre & 0xFF, 0x60u);
}

TEST(HalvardCircularTest, FanVariantsDifferOnlyInTheLayerPlace) {
  // Only the rect and angle lines may differ from variant to variant.
  auto strip = [](std::string text) {
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end - start);
      if (line.rfind("  rect.", 0) != 0 && line.rfind("  startAngle", 0) != 0 && line.rfind("  sweepAngle", 0) != 0)
        out += line + "\n";
      start = end + 1;
    }
    return out;
  };
  CLibHalvardFanShaped fan;
  const std::string first = TreeText(*fan.Build(128, 128, 0));
  std::set<std::string> whole;
  for (int v = 0; v < 8; ++v) {
    const std::string text = TreeText(*fan.Build(128, 128, v));
    EXPECT_EQ(strip(text), strip(first)) << v;
    whole.insert(text);
  }
  EXPECT_EQ(whole.size(), 8u);

  std::unique_ptr<GDataRoot> root = fan.Build(128, 128, 4);
  EXPECT_EQ(root->layers[0]->rect.Y, 20);
  EXPECT_EQ(root->layers[0]->startAngle, 90);
  EXPECT_EQ(root->layers[0]->sweepAngle, 180);
  EXPECT_EQ(root->layers[0]->divisions, 6);
  for (int v : {-1, 8}) {
    root = fan.Build(128, 128, v);
    const Gdiplus::RectF& r = root->layers[0]->rect;
    EXPECT_EQ(r.X + r.Y + r.Width + r.Height, 0) << v;
    EXPECT_EQ(root->layers[0]->children.size(), 8u);
  }
}
