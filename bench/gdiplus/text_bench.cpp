// Twenty short strings on a 400 x 400 bitmap with anti-aliased text, as a gauge face draws its
// scale labels: each string measured, then drawn centred on its point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/gdiplus/graphics.h"

namespace {

using namespace Gdiplus;

void DrawTwentyLabels(benchmark::State& state) {
  Bitmap bitmap(400, 400);
  Graphics g(&bitmap);
  g.SetTextRenderingHint(TextRenderingHintAntiAlias);
  LogFont lf;
  lf.height = 16;
  lf.faceName = L"Verdana";
  const Font font(lf);
  SolidBrush brush(Color(0xFF202020u));
  std::unique_ptr<StringFormat> format(StringFormat::GenericTypographic()->Clone());
  format->SetAlignment(StringAlignmentCenter);
  format->SetLineAlignment(StringAlignmentCenter);
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      const double a = i * 2 * M_PI / 20;
      const PointF at(REAL(200 + 150 * std::cos(a)), REAL(200 + 150 * std::sin(a)));
      const std::wstring text = std::to_wstring(i * 5);
      RectF box;
      g.MeasureString(text, -1, &font, at, format.get(), &box);
      g.DrawString(text, -1, &font, RectF(at.X, at.Y, 0, 0), format.get(), &brush);
    }
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(DrawTwentyLabels);

// The same strings with a new logical font per string, as element painters create them.
void DrawTwentyLabelsWithNewFonts(benchmark::State& state) {
  Bitmap bitmap(400, 400);
  Graphics g(&bitmap);
  g.SetTextRenderingHint(TextRenderingHintAntiAlias);
  SolidBrush brush(Color(0xFF202020u));
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      LogFont lf;
      lf.height = 12 + i % 6;
      lf.faceName = i % 2 ? L"Tahoma" : L"Verdana";
      const Font font(lf);
      g.DrawString(L"Label " + std::to_wstring(i), -1, &font, PointF(REAL(10 + (i % 4) * 95), REAL(10 + i * 19)),
                   StringFormat::GenericTypographic(), &brush);
    }
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(DrawTwentyLabelsWithNewFonts);

}  // namespace
