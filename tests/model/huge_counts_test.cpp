// Huge counts from stored or edited values: the drawing holds them to what can be shown and stays
// quick, while the stored values and the written record stay as they are.
#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "draw/scale_text.h"
#include "model/element_kinds.h"
#include "model/element_needles.h"
#include "record_builder.h"
#include "tests/support/allocations.h"
#include "tests/support/scene.h"
#include "model/element_readouts.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"

namespace {

using namespace GGauge;
using support::Gauge;

// A layer of 100 units has at most a few hundred pixels along any of its scales.
constexpr size_t kFewHundred = 1000;

std::vector<uint8_t> Record(GMember& element) {
  ByteStream out;
  element.Serialize(out);
  return out.bytes;
}

TEST(HugeCounts, ReadoutDigitsAndDecimals) {
  const struct {
    int digits, decimals;
  } cases[] = {{8, INT_MAX - 1}, {8, INT_MAX}, {INT_MAX, 2}, {INT_MAX, INT_MAX - 1}, {0, INT_MAX}, {-5, INT_MAX},
               {INT_MIN, INT_MAX}};
  for (const auto& c : cases) {
    for (int style : {0, 8, 16, 20}) {
      Gauge g(200, 200);
      auto* led = g.Add<GMbNumericalLed>();
      led->digits = c.digits;
      led->decimals = c.decimals;
      led->style = style;
      led->value = 1.5;
      const std::vector<uint8_t> before = Record(*led);
      g.Draw();
      double min = 0, max = 0;
      led->GetDisplayLimits(&min, &max, nullptr, nullptr);
      EXPECT_LE(min, max) << c.digits << " " << c.decimals;
      EXPECT_EQ(led->digits, c.digits);
      EXPECT_EQ(led->decimals, c.decimals);
      EXPECT_EQ(Record(*led), before);
    }
  }
}

TEST(HugeCounts, PaddedNumbersStayExactPastTheDigitsOfADouble) {
  // The last characters of the exact expansion, as the library formats it in full.
  auto tail = [](double v, int decimals, size_t width) {
    std::string full(4096, '\0');
    const auto r = std::to_chars(full.data(), full.data() + full.size(), v, std::chars_format::fixed, decimals);
    full.resize(size_t(r.ptr - full.data()));
    return std::wstring(full.end() - std::ptrdiff_t(width), full.end());
  };
  const double smallest = std::nextafter(0.0, 1.0);  // its expansion has 1074 decimals
  for (int decimals : {1070, 1074, 1075, 1080, 1090}) {
    EXPECT_EQ(Draw3::FormatNumberPadded(smallest, decimals, 12, L' '), tail(smallest, decimals, 12)) << decimals;
  }
  EXPECT_EQ(Draw3::FormatNumberPadded(1.5, INT_MAX - 1, 8, L' '), L"00000000");
  EXPECT_EQ(Draw3::FormatNumberPadded(-INFINITY, INT_MAX, 5, L' '), L" -inf");
}

TEST(HugeCounts, TickMarksHoldToTheirPixels) {
  struct Case {
    const char* what;
    std::function<GMember*(Gauge&)> make;
    std::function<size_t(GMember&)> count;
  };
  const Case cases[] = {
      {"round ticks, huge divisions",
       [](Gauge& g) {
         g.layer->divisions = INT_MAX;
         return g.Add<GMemberScalesRound>();
       },
       [](GMember& e) { return static_cast<GMemberScalesRound&>(e).CreateTickPainter()->values.size(); }},
      {"round minor ticks, huge minor count",
       [](Gauge& g) {
         auto* t = g.Add<GMemberScalesRound>();
         t->ticks.minorTicks = 1;
         t->ticks.minorCount = INT_MAX;
         return t;
       },
       [](GMember& e) { return static_cast<GMemberScalesRound&>(e).CreateTickPainter()->values.size(); }},
      {"advanced ticks, 20 000 000 divisions",
       [](Gauge& g) {
         auto* t = g.Add<GMbAdvTickMarks>();
         t->divisions = 20000000;
         return t;
       },
       [](GMember& e) { return static_cast<GMbAdvTickMarks&>(e).CreateTickPainter()->values.size(); }},
      {"linear minor ticks, huge counts",
       [](Gauge& g) {
         g.layer->divisions = INT_MAX;
         auto* t = g.Add<GMemberScalesLine>();
         t->ticks.minorTicks = 1;
         t->ticks.minorCount = INT_MAX;
         return t;
       },
       [](GMember& e) { return static_cast<GMemberScalesLine&>(e).CreateMarkPainter(false)->values.size(); }},
  };
  for (const Case& c : cases) {
    Gauge g(200, 200);
    GMember* element = c.make(g);
    const std::vector<uint8_t> before = Record(*element);
    const size_t count = c.count(*element);
    EXPECT_GT(count, 10u) << c.what;
    EXPECT_LE(count, kFewHundred) << c.what;
    g.Draw();
    EXPECT_EQ(Record(*element), before) << c.what;
  }
  // An ordinary scale keeps every mark.
  Gauge g(200, 200);
  g.layer->divisions = 11;
  auto* ticks = g.Add<GMemberScalesRound>();
  ticks->ticks.minorTicks = 1;
  ticks->ticks.minorCount = 4;
  EXPECT_EQ(ticks->CreateTickPainter()->values.size(), 40u);
}

TEST(HugeCounts, LabelsHoldToTheirPixels) {
  for (int which = 0; which < 2; ++which) {
    Gauge g(200, 200);
    g.layer->divisions = INT_MAX;
    std::vector<std::wstring> texts;
    GMember* element = nullptr;
    if (which == 0) {
      auto* labels = g.Add<GMemberScalesTextRound>();
      labels->decimals = INT_MAX - 1;
      texts = labels->CreateLabelPainter()->texts;
      element = labels;
    } else {
      auto* labels = g.Add<GMemberScalesTextLine>();
      labels->decimals = INT_MAX - 1;
      texts = labels->CreateLabelPainter()->texts;
      element = labels;
    }
    const std::vector<uint8_t> before = Record(*element);
    EXPECT_LE(texts.size(), kFewHundred) << which;
    size_t characters = 0;
    for (const auto& t : texts) characters += t.size();
    EXPECT_LE(characters, 40 * kFewHundred) << which;
    g.Draw();
    EXPECT_EQ(Record(*element), before) << which;
  }
}

// A layer record of a gauge file crafted for the most work: a division count of two thousand
// million, a rectangle of 1e33 and angles and a range of 3e267, or the same with values that are
// no numbers. Every element kind drawn in it holds its marks and label texts to what the 200 x 200
// canvas can show (its perimeter, one pixel a mark or a character), without a large allocation.
TEST(HugeCounts, ALayerOfHugeValuesDrawsNoMoreThanTheCanvasShows) {
  const double nan = std::nan(""), inf = INFINITY;
  const struct {
    const char* what;
    float x, width;
    double start, sweep, minimum, span;
  } layers[] = {
      {"near 1e33 and 3e267", -1e33f, 2e33f, 3e267, 3e267, -3e267, 3e267},
      {"a sweep of 3e267 from 30", 0, 1e33f, 30, 3e267, 0, 3e267},
      {"infinite", -INFINITY, INFINITY, inf, -inf, -inf, inf},
      {"no numbers", 0, 1e33f, nan, nan, nan, nan},
  };
  constexpr double kShown = 2 * (200 + 200);
  for (const auto& l : layers) {
    records::Bytes record;
    record.identity(kTypeGGroupLayer, 2, kKindGroup, "ControlLayer").rect(l.x, l.x, l.width, l.width);
    record.f64(l.start).f64(l.sweep).f64(l.minimum).f64(l.span).i32(2004318071).i32(0);
    for (const ElementKind& kind : ElementKinds()) {
      Gauge g(200, 200);
      ByteStream in(record.data);
      g.layer->Serialize(in);
      ASSERT_EQ(g.layer->divisions, 2004318071);
      GMember* element = g.Add(kind.make());
      const std::size_t peak = support::PeakDuring([&] {
        g.Draw();
        element->DrawShadow(g.canvas.graphics);
        element->GetHitRegion();
      });
      EXPECT_LT(peak, std::size_t(32) << 20) << kind.className << ", " << l.what;
      std::size_t marks = 0, characters = 0;
      if (auto* ticks = dynamic_cast<GMemberScalesRound*>(element)) {
        if (auto painter = ticks->CreateTickPainter()) marks = painter->values.size();
      } else if (auto* linear = dynamic_cast<GMemberScalesLine*>(element)) {
        if (auto painter = linear->CreateMarkPainter(false)) marks = painter->values.size();
      } else if (auto* round = dynamic_cast<GMemberScalesTextRound*>(element)) {
        if (auto painter = round->CreateLabelPainter())
          for (const auto& t : painter->texts) characters += t.size();
      } else if (auto* line = dynamic_cast<GMemberScalesTextLine*>(element)) {
        if (auto painter = line->CreateLabelPainter())
          for (const auto& t : painter->texts) characters += t.size();
      }
      EXPECT_LE(double(marks), kShown) << kind.className << ", " << l.what;
      EXPECT_LE(double(characters), kShown) << kind.className << ", " << l.what;
    }
  }
}

// A needle stored 7400 % wide and long on a 200 x 200 canvas: its mark would be a picture of
// 14 800 x 14 800 pixels (876 MB), larger than any screen; it is not made.
TEST(HugeCounts, AMarkLargerThanAnyScreenMakesNoPictureOfItsSize) {
  Gauge g(200, 200);
  auto* needle = g.Add<GMemberNeedleRound>();
  needle->width = 7400;
  needle->length = 7400;
  const std::size_t peak = support::PeakDuring([&] { g.Draw(); });
  EXPECT_LT(peak, std::size_t(32) << 20);
}

}  // namespace
