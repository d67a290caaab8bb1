/*
 * Builds digital panel meters from numeric read-outs, labels, lamps and frames. Each Build opens a
 * layer with Plain, adds the elements that belong to it and goes on to the next layer, working
 * from the read-outs in front to the panel or face at the back. Because the read-outs come first,
 * SetDemoValues can reach them as element 1 of layer 1, 2 or 3. Putting a layer before them, or an
 * element before a read-out in its layer, would send the demo values elsewhere.
 */
#include "templates/numeric_panel_meters.h"

#include <array>

#include "model/element_readouts.h"
#include "templates/panel_meter_pieces.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;
using Gdiplus::ARGB;

namespace {

constexpr Bd kNoBorder{5, 0.1f, 0xFF000000};

// The hour meters' white-on-black read-outs with yellow decimals.
void HourCounter(Recipe& r, int digits, int decimals) {
  // Adds to the layer opened last, so the caller opens the read-out's rectangle first.
  r.Add<GMbNumericalLed>([=](GMbNumericalLed& e) {
    e.digits = digits;
    e.decimals = decimals;
    e.digitColor = 0xFFFFFFFF;
    e.decimalsColor = 0xFFFFC800;
    e.unlitColor = 0xFF000000;
    e.italic = 1;
    Style(e, 7);
  });
}

constexpr Fl kTubeRim{8, 0xFF646464, 0xFFE8E8E8};
constexpr Fl kBlackRim{0, 0xFF000000, 0xFFFFFFFF};
constexpr Fl kFaceRim{5, 0xFF808080, 0xFF1E1E1E};

}  // namespace

std::unique_ptr<GDataRoot> CLib101102_DianQi_9::Build(int width, int height, int variant) {
  struct Panel {
    int style;
    Fl fill;
  };
  // The style is stored beside the fill because variant 1 uses style 7 where the other rows use
  // 19.
  static constexpr std::array<Panel, 7> kPanels = {{{19, {3, 0xFF040C2C, 0xFF141414}},
                                                    {7, {0, 0xFF000000, 0xFF141414}},
                                                    {19, {0, 0xFF3C3C3C, 0xFF141414}},
                                                    {19, {0, 0xFF00225E, 0xFF141414}},
                                                    {19, {0, 0xFFC84600, 0xFF141414}},
                                                    {19, {0, 0xFFDC9600, 0xFF141414}},
                                                    {19, {0, 0xFF488E62, 0xFF141414}}}};
  const Panel* panel = Row(kPanels, variant);
  Recipe r(width, height);
  // Opens a layer and puts one read-out in it. A label added before the next layer shares that
  // layer, as the V does after the first call, and the read-out still stays element 1.
  auto readout = [&r](float y) {
    Plain(r, 25, y, 60, 13);
    r.Add<GMbNumericalLed>([](GMbNumericalLed& e) {
      e.digits = 5;
      e.decimals = 1;
      e.italic = 1;
      Style(e, 7);
    });
  };
  readout(16);
  Label(r, L"V", 0xFF646464, 62, false, 235, 70);
  readout(33);
  readout(50);
  Plain(r, 75, 82, 9, 9);
  Lamp(r, 9);  // red
  Plain(r, 60, 82, 9, 9);
  Lamp(r, 8);  // green
  Plain(r, 30, 9.6f, 55.4f, 59.3f);  // the window
  // The captions sit at 20, 50 and 80 in the window layer, next to the read-outs at 16, 33 and 50,
  // so L1 names the first read-out and L3 the last.
  Label(r, L"L3", 0xFFFFFFFF, 17, true, -19, 80);
  Label(r, L"L2", 0xFFFFFFFF, 17, true, -19, 50);
  Label(r, L"L1", 0xFFFFFFFF, 17, true, -19, 20);
  Frame(r, 19, kNoBorder, {0, 0xFFEEEEEE, 0xFFD2D2D2}, {5, 0xFF9B9B9B, 0xFF676767}, 3);
  Plain(r, 8, 3, 84, 94);  // the panel; other variants keep the constructor's fill
  Label(r, L"No 50016", 0xFFFFFFFF, 6, false, 80, 81);
  Label(r, L"Dravimont", 0xFFFFFFFF, 7, true, 26, 95);
  Frame(r, panel ? panel->style : 19, kNoBorder, panel ? &panel->fill : nullptr, kTubeRim, 1.2);
  return r.Finish();
}

// Layers 1 to 3 are the read-outs from top to bottom, so L1 shows 220.6, L2 110.8 and L3 80.
void CLib101102_DianQi_9::SetDemoValues(GDataRoot* root) {
  SetValueAt(root, 1, 1, 220.6);
  SetValueAt(root, 2, 1, 110.8);
  SetValueAt(root, 3, 1, 80);
}

std::unique_ptr<GDataRoot> CLib101102_DianQi_10::Build(int width, int height, int variant) {
  struct Readout {
    ARGB digit, unlit;
    int style;
  };
  static constexpr std::array<Readout, 10> kReadouts = {{{0xFF81FE04, 0xFF214200, 0},
                                                         {0xFF81FE04, 0xFF000000, 2},
                                                         {0xFF2CA6FB, 0xFF023455, 0},
                                                         {0xFF2CA6FB, 0xFF000000, 2},
                                                         {0xFFFF0000, 0xFF5A0000, 0},
                                                         {0xFFFF0000, 0xFF000000, 2},
                                                         {0xFFFCFC00, 0xFF3F3F00, 0},
                                                         {0xFFFCFC00, 0xFF000000, 2},
                                                         {0xFFFFFFFF, 0xFF3C3C3C, 0},
                                                         {0xFFFFFFFF, 0xFF3C3C3C, 2}}};
  // Used for a variant outside the table: digits and unlit parts are both black.
  static constexpr Readout kOther{0xFF000000, 0xFF000000, 0};
  const Readout* row = Row(kReadouts, variant);
  // The reference points at static data in both cases, so the lambda below can hold it by
  // reference.
  const Readout& c = row ? *row : kOther;
  static constexpr std::array<float, 3> kRows = {21, 43, 65};
  Recipe r(width, height);
  for (float y : kRows) {  // the read-outs
    Plain(r, 25, y, 50, 18);
    r.Add<GMbNumericalLed>([&c](GMbNumericalLed& e) {
      e.digits = 4;
      e.decimals = 0;
      e.digitColor = c.digit;
      e.unlitColor = c.unlit;
      e.italic = 1;
      Style(e, c.style);
    });
  }
  const wchar_t* phases[] = {L"A", L"B", L"C"};
  // The captions get three more layers over the same rectangles instead of joining the read-outs'
  // layers. As this loop runs second, the read-outs keep layers 1 to 3. The phases array must have
  // an entry for each row, since kRows alone sets the loop's end.
  for (size_t i = 0; i < kRows.size(); ++i) {  // the captions
    Plain(r, 25, kRows[i], 50, 18);
    Label(r, L"Kilo", 0xFFFFFFFF, 30, false, -130, 22);
    Label(r, phases[i], 0xFFFFFFFF, 60, false, -130, 65);
    Label(r, L"Amps", 0xFFFFFFFF, 40, false, 230, 50);
  }
  Plain(r, 3, 3, 94, 94);  // the panel
  Label(r, L"Digital Meter", 0xFFFFFFFF, 7, true, 50, 8.5);
  Label(r, L"Dravimont Software", 0xFFFFFFFF, 5, false, 50, 94);
  Frame(r, 7, kNoBorder, {0, 0xFF000000, 0xFF141414}, kTubeRim, 1.2);
  return r.Finish();
}

void CLib101102_DianQi_10::SetDemoValues(GDataRoot* root) {
  SetValueAt(root, 1, 1, 1220);
  SetValueAt(root, 2, 1, 510);
  SetValueAt(root, 3, 1, 6752);
}

// Three nested rectangles from front to back: the read-out spans 22 to 78 across, its frame 19 to
// 81 and the face 6 to 94. Each frame closes its own layer.
std::unique_ptr<GDataRoot> CLib101102_DianQi_13::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  Plain(r, 22, 40, 56, 11);  // the read-out
  HourCounter(r, 9, 2);
  Plain(r, 19, 37, 62, 17);  // its frame
  Frame(r, 18, kNoBorder, {0, 0xFF585858, 0xFF141414}, kBlackRim, 10);
  Plain(r, 6, 6, 88, 88);  // the face
  Label(r, L"h", 0xFF282828, 15, false, 91, 46);
  Label(r, L"hour meter", 0xFF323232, 11, false, 50, 63);
  Label(r, L"Dravimont", 0xFF4B4B4B, 7, false, 82, 93);
  Frame(r, 18, kNoBorder, {0, 0xFFFFFFFF, 0xFF141414}, kFaceRim, 2.6);
  return r.Finish();
}

void CLib101102_DianQi_13::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 1, 95376.08); }

std::unique_ptr<GDataRoot> CLib101102_DianQi_14::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  Plain(r, 20, 45, 60, 20);  // the read-out
  HourCounter(r, 6, 0);
  // The same rectangle as the face, opened early so that these two captions lie in front of the
  // coloured strips. In the face layer at the end they would be behind them.
  Plain(r, 3, 20, 94, 60);
  Label(r, L"TENTHS", 0xFFFFFFFF, 9, false, 98, 37);
  Label(r, L"FULL HOURS", 0xFFFFFFFF, 9, false, 20, 37);
  // The read-out spans 20 to 80 with six digits, about 10 for each, so the last digit covers 70 to
  // 80 and falls on the red strip that starts at 70. The black strip ends at 71 and overlaps the
  // red by 1, which leaves no gap.
  Plain(r, 70, 38, 25, 28);  // red strip
  Frame(r, 4, kNoBorder, {0, 0xFFFF0000, 0xFF141414}, kBlackRim, 10);
  Plain(r, 5, 38, 66, 28);  // black strip
  Frame(r, 4, kNoBorder, {0, 0xFF000000, 0xFF141414}, kBlackRim, 10);
  Plain(r, 3, 20, 94, 60);  // the face
  Label(r, L"E L A P S E D       T I M E", 0xFF000000, 13, false, 50, 20);
  Label(r, L"120 VOLTS", 0xFF000000, 8, false, -3, 81);
  Label(r, L"80 HERTZ", 0xFF000000, 8, false, 105, 81);
  Label(r, L"Dravimont", 0xFF000000, 9, false, 50, 88);
  Frame(r, 18, kNoBorder, {5, 0xFFFFFFFF, 0xFFD7D7D7}, kFaceRim, 2.6);
  return r.Finish();
}

// The read-out has no decimals and its last digit stands on the TENTHS strip, so 86001 reads as
// 8600.1 hours.
void CLib101102_DianQi_14::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 1, 86001); }

namespace Templates {

// In the gallery's display order.
void AddNumericPanelMeters(std::vector<TemplateInfo>& list) {
  // The counts 10 and 7 equal the sizes of kReadouts and kPanels and have to change with them; the
  // two hour meters ignore the variant.
  list.insert(list.end(), {
      {"CLib101102_DianQi_10", L"Numeric Gauge", 10, Make<CLib101102_DianQi_10>},
      {"CLib101102_DianQi_9", L"Numeric Gauge", 7, Make<CLib101102_DianQi_9>},
      {"CLib101102_DianQi_14", L"Numeric Gauge", 1, Make<CLib101102_DianQi_14>},
      {"CLib101102_DianQi_13", L"Numeric Gauge", 1, Make<CLib101102_DianQi_13>},
  });
}

}  // namespace Templates
