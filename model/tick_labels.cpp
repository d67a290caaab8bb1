/*
 * Builds the texts of a scale and sets them round an arc or along a line. Each CreateLabelPainter
 * makes two lists, texts and positions, and moves them into a painter; Draw then sizes the font
 * for the layer and lets the painter write. The value labels derive both lists from the layer's
 * divisions and range through ValueLabels, while the free labels take their texts from a comma
 * list. No painter is kept between draws, so changed settings show at the next one.
 */
#include "model/tick_labels.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "draw/scale_text.h"
#include "model/frame_painters.h"
#include "model/layer.h"

namespace GGauge {
namespace {

// The value texts of the layer's division points and their places from p0 to p1; false when they
// do not pair one to one (no text for a place would be read past the list).
// The counts are held to what the scale's shown pixels can show.
bool ValueLabels(const GGroupLayer& layer, int decimals, int showFirst, int showLast, double p0, double p1,
                 double pixels, std::vector<std::wstring>& texts, std::vector<double>& places) {
  // Zero or negative divisions count as one, so there is always a stretch to divide.
  int n = std::max(layer.divisions, 1);
  // This limit works on local copies of the division count and decimals, so the stored settings of
  // layer and element stay untouched.
  Draw3::HoldLabelCounts(n, decimals, pixels, layer.minimum, layer.minimum + layer.span);
  Draw3::BuildScaleLabels(texts, showFirst, showLast, n, decimals, layer.minimum, layer.minimum + layer.span);
  std::vector<double> minors;
  // Takes the same held n and the same first and last switches as the texts, otherwise the two
  // lists could differ in length. The minor positions are not used.
  Draw3::BuildScaleValues(n, places, 1, minors, showFirst, showLast, p0, p1);
  return texts.size() == places.size();
}

void SetFontColour(FontHelper& font, int preset, int presetCount) {
  static constexpr Gdiplus::ARGB kColours[] = {0xFF000000u, 0xFFFFFFFFu, 0xC8000000u};
  // Callers pass how many of the three colours they offer: 2 for round labels, 3 for labels along
  // a line. presetCount must not exceed the table, as nothing else bounds the index.
  if (preset >= 0 && preset < presetCount) font.color = kColours[preset];
}

// The painter's texts in the font sized for the element's layer.
template <typename Painter>
void DrawWith(Gdiplus::Graphics& graphics, const GMember& element, const FontHelper& font, Painter& painter) {
  FrameGeometry g;
  if (!GetFrameGeometry(element, g)) return;
  const std::unique_ptr<Draw3::GFont> gfont = font.CreateGFont(g.unit);
  painter.Draw(graphics, *gfont);
}

std::unique_ptr<Draw3::GPaintStringCircular> CircularPainter(const FrameGeometry& g, double radius,
                                                             int placement, int rotationMode) {
  // radius is in layer units: a unit of 2 pixels and radius 50 give a circle 200 pixels across.
  const float r = float(g.unit * radius);
  auto painter = std::make_unique<Draw3::GPaintStringCircular>();
  static_cast<Gdiplus::RectF&>(painter->rect) = Gdiplus::RectF(g.cx - r, g.cy - r, 2 * r, 2 * r);
  painter->placement = placement;
  painter->rotationMode = rotationMode;
  return painter;
}

}  // namespace

// ---- value labels round the arc ----

GMemberScalesTextRound::GMemberScalesTextRound() {
  typeId = kTypeGMemberScalesTextRound;
  typeName = L"Circular Tick Mark Labels";
}

void GMemberScalesTextRound::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  font.Serialize(stream);
  stream.Serialize(radius);
  stream.Serialize(placement);
  stream.Serialize(textStyle);
  stream.Serialize(divisions);
  stream.Serialize(decimals);
  stream.Serialize(showFirst);
  stream.Serialize(showLast);
}

std::unique_ptr<Draw3::GPaintStringCircular> GMemberScalesTextRound::CreateLabelPainter() {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return nullptr;
  std::vector<std::wstring> texts;
  std::vector<double> angles;
  const double start = parent->startAngle;
  // The pixel length of the label arc limits the counts that ValueLabels works with.
  const double pixels = g.ScalePixels(Draw3::ArcPixels(g.unit * radius, parent->sweepAngle));
  if (!ValueLabels(*parent, decimals, showFirst, showLast, start, start + parent->sweepAngle, pixels, texts,
                   angles)) {
    // Draw treats null as nothing to draw, so unpaired lists never reach the painter.
    return nullptr;
  }
  // The painter's placement comes from textStyle and its rotationMode from this element's
  // placement, so the matching names do not belong together.
  auto painter = CircularPainter(g, radius, textStyle, placement);
  painter->values = std::move(angles);
  painter->texts = std::move(texts);
  return painter;
}

void GMemberScalesTextRound::Draw(Gdiplus::Graphics& graphics) {
  if (const auto painter = CreateLabelPainter()) DrawWith(graphics, *this, font, *painter);
}

void GMemberScalesTextRound::ApplyColorPreset(int preset) { SetFontColour(font, preset, 2); }

// ---- free labels round an arc ----

GMbAdvTickLabels::GMbAdvTickLabels() {
  typeId = kTypeGMbAdvTickLabels;
  typeName = L"Adv Circular Tick Labels";
}

void GMbAdvTickLabels::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  font.Serialize(stream);
  stream.Serialize(radius);
  stream.Serialize(placement);
  stream.Serialize(style);
  stream.Serialize(showFirst);
  stream.Serialize(showLast);
  stream.Serialize(labels);
  stream.Serialize(useCustomAngle);
  stream.Serialize(arcStart);
  stream.Serialize(arcSweep);
}

std::unique_ptr<Draw3::GPaintStringCircular> GMbAdvTickLabels::CreateLabelPainter() {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return nullptr;
  std::vector<std::wstring> texts = Draw3::SplitCommaList(labels);
  if (texts.size() < 2) return nullptr;
  // With useCustomAngle set, start and sweep are both the element's own: arcStart 45 and arcSweep
  // 90 give 45 to 135. Otherwise both come from the layer.
  const double start = useCustomAngle ? arcStart : parent->startAngle;
  const double end = start + (useCustomAngle ? arcSweep : parent->sweepAngle);
  std::vector<double> angles, minors;
  Draw3::BuildScaleValues(int(texts.size()), angles, 1, minors, 1, 1, start, end);
  auto painter = CircularPainter(g, radius, style, placement);
  painter->values = std::move(angles);
  painter->texts = std::move(texts);
  return painter;
}

void GMbAdvTickLabels::Draw(Gdiplus::Graphics& graphics) {
  if (const auto painter = CreateLabelPainter()) DrawWith(graphics, *this, font, *painter);
}

void GMbAdvTickLabels::ApplyColorPreset(int preset) { SetFontColour(font, preset, 2); }

// ---- value labels along a line ----

GMemberScalesTextLine::GMemberScalesTextLine() {
  typeId = kTypeGMemberScalesTextLine;
  typeName = L"Linear Tick Mark Labels";
}

void GMemberScalesTextLine::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  font.Serialize(stream);
  stream.Serialize(offset);
  stream.Serialize(placement);
  stream.Serialize(divisions);
  stream.Serialize(decimals);
  stream.Serialize(showFirst);
  stream.Serialize(showLast);
}

std::unique_ptr<Draw3::GPaintStringH> GMemberScalesTextLine::CreateLabelPainter() {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return nullptr;
  std::vector<std::wstring> texts;
  std::vector<double> positions;
  // The longer side of the layer stands for the scale length, whichever way the line runs.
  const double pixels = g.ScalePixels(std::max(Draw3::PixelsOf(g.layer.Width), Draw3::PixelsOf(g.layer.Height)));
  // Positions along a line also use 0 to 360, here as the two ends of the scale and not as angles,
  // so 180 is the middle.
  if (!ValueLabels(*parent, decimals, showFirst, showLast, 0, 360, pixels, texts, positions)) return nullptr;
  auto painter = MakeLinearPainter<Draw3::GPaintStringH, Draw3::GPaintStringV>(*parent);
  painter->values = std::move(positions);
  painter->texts = std::move(texts);
  static_cast<Gdiplus::RectF&>(painter->rect) = g.layer;
  painter->placement = placement;
  painter->offset = float(g.unit * offset);
  return painter;
}

void GMemberScalesTextLine::Draw(Gdiplus::Graphics& graphics) {
  if (const auto painter = CreateLabelPainter()) DrawWith(graphics, *this, font, *painter);
}

void GMemberScalesTextLine::ApplyColorPreset(int preset) { SetFontColour(font, preset, 3); }

}  // namespace GGauge
