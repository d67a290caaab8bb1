/*
 * Writes a tree of layers and elements as indented plain text, one field per line. WriteTreeText
 * walks root, layers and elements in order; each gets a heading and then its fields through a
 * FieldWriter that holds the stream and the indent. Small helpers write the settings shared by
 * several element types, and WriteElementFields finds the concrete type by a chain of casts and
 * puts these helpers together. The tree is only read. Its layer and child pointers must not be
 * null, since they are followed without a check.
 */
#include "model/tree_text.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "model/element_cap.h"
#include "model/element_columns.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/image_states.h"
#include "model/knobs.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/plot_layer.h"
#include "model/plot_parts.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/rotate_layer.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "platform/gdiplus/image.h"
#include "platform/sys/utf.h"

using namespace GGauge;

namespace {

// Formats name and value pairs for one indent level. Every line goes out through Line or Text, so
// the layout of a field line is decided in these two places.
class FieldWriter {
 public:
  // Keeps only a reference and a pointer, so the stream and the indent string must outlive the
  // writer; the callers here pass string literals as indent.
  FieldWriter(std::ostream& out, const char* indent) : out_(out), indent_(indent) {}

  template <typename T>
  void Number(const std::string& name, T value) {
    // The shortest form of a double takes at most 24 characters, so 64 are enough and the result
    // needs no error check.
    char buffer[64];
    // Gives the shortest text that reads back as the same value, with a point as decimal sign in
    // any locale. The type is kept as passed: a float 0.1 is written as 0.1, but widened to double
    // first it would come out as 0.10000000149011612.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Line(name, std::string(buffer, result.ptr));
  }
  void Int(const std::string& name, int64_t value) { Line(name, std::to_string(value)); }
  // Always eight hex digits, so a zero alpha stays visible: 0x00FF0000, not 0xFF0000. The cast
  // matches the argument to %X, which expects an unsigned int.
  void Color(const std::string& name, Gdiplus::ARGB value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", unsigned(value));
    Line(name, buffer);
  }
  // The quotes make an empty text or one with spaces at its ends recognisable, and the value is
  // converted to UTF-8 for the byte stream.
  void Text(const std::string& name, const std::wstring& value) {
    out_ << indent_ << name << " \"" << sys::ToUtf8(value) << "\"\n";
  }
  // Splits the rectangle into four lines, so a change to one side shows up as one changed line.
  void Rect(const std::string& name, const Gdiplus::RectF& r) {
    Number(name + ".x", r.X);
    Number(name + ".y", r.Y);
    Number(name + ".width", r.Width);
    Number(name + ".height", r.Height);
  }
  void Line(const std::string& name, const std::string& value) { out_ << indent_ << name << " " << value << "\n"; }

 private:
  std::ostream& out_;
  const char* indent_;
};

// Records the image only by its size, such as 64x32, or as none when there is no image. Two
// different images of the same size therefore give the same text.
void WritePicture(FieldWriter& w, const std::string& name, const Draw3::GShapePictureSingle& picture) {
  w.Int(name + ".mode", picture.mode);
  w.Int(name + ".cells", int64_t(picture.cellFrom.size()));
  const Gdiplus::Image* image = picture.image.image;
  w.Line(name + ".image", image ? std::to_string(image->GetWidth()) + "x" + std::to_string(image->GetHeight()) : "none");
}

void WriteBorder(FieldWriter& w, const std::string& name, const BorderHelper& border) {
  w.Int(name + ".type", border.type);
  w.Number(name + ".width", border.width);
  w.Color(name + ".color", border.color);
}

// Writes both colours and the picture whatever type and usePicture say, so the set of lines is the
// same for each fill. The name prefix keeps several fills of one element apart, such as fill and
// background.
void WriteFill(FieldWriter& w, const std::string& name, const FillHelper& fill) {
  w.Int(name + ".type", fill.type);
  w.Color(name + ".color1", fill.color1);
  w.Color(name + ".color2", fill.color2);
  w.Int(name + ".usePicture", fill.usePicture);
  w.Int(name + ".pictureType", fill.pictureType);
  WritePicture(w, name + ".picture", fill.picture);
}

// The rim is a fill with two extra numbers; the shared part goes through WriteFill under the
// prefix rim.
void WriteRim(FieldWriter& w, const FillHelperEx& rim) {
  WriteFill(w, "rim", rim);
  w.Number("rimWidth", rim.rimWidth);
  w.Number("rimRatio", rim.rimRatio);
}

// The style, border and fill that IV3Update gives to many element types, written under the same
// names for all of them.
void WriteAppearance(FieldWriter& w, const IV3Update& a) {
  w.Int("style", a.style);
  WriteBorder(w, "border", a.border);
  WriteFill(w, "fill", a.fill);
}

void WriteFont(FieldWriter& w, const FontHelper& font) {
  w.Text("font.face", font.face);
  w.Color("font.color", font.color);
  w.Number("font.size", font.size);
  w.Int("font.bold", font.bold);
}

// Colour and offset are written even when the shadow is off, so settings that are kept but not in
// use can still be seen.
void WriteShadow(FieldWriter& w, const ShadowHelper& shadow) {
  w.Int("shadow.enabled", shadow.enabled);
  w.Color("shadow.color", shadow.color);
  w.Number("shadow.dx", shadow.dx);
  w.Number("shadow.dy", shadow.dy);
}

void WriteMask(FieldWriter& w, const MaskHelper& mask) {
  w.Int("mask.enabled", mask.enabled);
  w.Int("mask.shape", mask.shape);
  w.Rect("mask.rect", mask.rect);
}

// The two show flags are passed separately because they are fields of the elements, not of
// TickHelper. The round and the linear ticks each have their own pair.
void WriteTicks(FieldWriter& w, const TickHelper& ticks, int showFirst, int showLast) {
  w.Int("ticks.count", ticks.count);
  w.Int("ticks.minorTicks", ticks.minorTicks);
  w.Int("ticks.minorCount", ticks.minorCount);
  w.Int("showFirst", showFirst);
  w.Int("showLast", showLast);
}

// Writes the percent, arc and value fields together, without choosing by rangeMode, so the numbers
// of the other modes appear too.
void WriteRangeType(FieldWriter& w, const IRangeType& r) {
  w.Int("rangeMode", r.rangeMode);
  w.Number("startPercent", r.startPercent);
  w.Number("spanPercent", r.spanPercent);
  w.Number("arcStart", r.arcStart);
  w.Number("arcSweep", r.arcSweep);
  w.Number("valueStart", r.valueStart);
  w.Number("valueLength", r.valueLength);
}

void WriteNeedleRound(FieldWriter& w, const GMemberNeedleRound& e) {
  WriteAppearance(w, e);
  w.Number("width", e.width);
  w.Number("length", e.length);
  w.Number("radius", e.radius);
  WriteMask(w, e.mask);
  WriteShadow(w, e.shadow);
}

// Serves the plain linear marker and also the linear ticks, which derive from it and add their own
// lines afterwards.
void WriteMarkerLine(FieldWriter& w, const GMemberNeedleMarkerLine& e) {
  WriteAppearance(w, e);
  w.Number("width", e.width);
  w.Number("length", e.length);
  w.Number("offset", e.offset);
  w.Int("placement", e.placement);
  WriteShadow(w, e.shadow);
}

void WriteCap(FieldWriter& w, const GMemberCap& e) {
  WriteAppearance(w, e);
  w.Number("radius", e.radius);
  WriteMask(w, e.mask);
  WriteShadow(w, e.shadow);
}

// Includes the two reserved fields, so a change in them shows in the text as well.
void WriteAxis(FieldWriter& w, const PlotAxisSettings& s) {
  w.Int("position", s.position);
  w.Number("axisOffset", s.axisOffset);
  w.Color("lineColor", s.lineColor);
  w.Number("lineWidth", s.lineWidth);
  w.Int("tickCount", s.tickCount);
  w.Int("minorCount", s.minorCount);
  w.Number("majorLength", s.majorLength);
  w.Number("minorLength", s.minorLength);
  w.Text("fontFace", s.fontFace);
  w.Number("fontSize", s.fontSize);
  w.Color("fontColor", s.fontColor);
  w.Int("fontBold", s.fontBold);
  w.Number("labelOffset", s.labelOffset);
  w.Int("reserved1", s.reserved1);
  w.Number("minimum", s.minimum);
  w.Number("span", s.span);
  w.Int("decimals", s.decimals);
  w.Text("suffix", s.suffix);
  w.Int("reserved2", s.reserved2);
  w.Int("visible", s.visible);
  w.Int("showLabels", s.showLabels);
}

// The first cast that succeeds decides which fields are written, so a derived type must be tested
// before its base. A new element type needs a branch of its own here; without one, only the fields
// of a matching base or the three common ones appear.
void WriteElementFields(FieldWriter& w, const GDataSystem& object) {
  const auto* member = dynamic_cast<const GMember*>(&object);
  // Objects that are not elements get no field lines; their heading has already been written by
  // the caller.
  if (!member) return;
  w.Number("value", member->value);
  w.Number("smoothing", member->smoothing);
  w.Int("mode", member->mode);

  if (auto* e = dynamic_cast<const GMemberCap*>(&object)) {
    // Knob parts are caps too, but only inside a knob.
    WriteCap(w, *e);
  } else if (auto* e = dynamic_cast<const GMemberNeedleRound*>(&object)) {
    WriteNeedleRound(w, *e);
  } else if (auto* e = dynamic_cast<const GMemberScalesLine*>(&object)) {
    // Linear ticks are also linear markers. If the marker branch came first it would catch them
    // and the tick lines would be missing.
    WriteMarkerLine(w, *e);
    WriteTicks(w, e->ticks, e->showFirst, e->showLast);
  } else if (auto* e = dynamic_cast<const GMemberNeedleMarkerLine*>(&object)) {
    WriteMarkerLine(w, *e);
  } else if (auto* e = dynamic_cast<const GMemberNeedleBarLine*>(&object)) {
    w.Number("width", e->width);
    w.Number("offset", e->offset);
    w.Int("placement", e->placement);
    WriteBorder(w, "border", e->border);
    WriteFill(w, "fill", e->fill);
    w.Int("reversed", e->reversed);
    WriteShadow(w, e->shadow);
  } else if (auto* e = dynamic_cast<const GMbNeedleThermometer*>(&object)) {
    w.Number("w1", e->w1);
    w.Number("h1", e->h1);
    w.Number("h2", e->h2);
    w.Number("w2", e->w2);
    w.Number("offset", e->offset);
    w.Int("placement", e->placement);
    WriteBorder(w, "border", e->border);
    WriteFill(w, "fill", e->fill);
    WriteFill(w, "background", e->background);
  } else if (auto* e = dynamic_cast<const GMbNeedleLabware*>(&object)) {
    w.Number("w1", e->w1);
    w.Number("h1", e->h1);
    w.Number("h2", e->h2);
    w.Number("w2", e->w2);
    w.Number("offset", e->offset);
    WriteBorder(w, "border", e->border);
    WriteFill(w, "fill", e->fill);
    WriteFill(w, "background", e->background);
    w.Int("shapeStyle", e->shapeStyle);
  } else if (auto* e = dynamic_cast<const GMemberScalesRound*>(&object)) {
    WriteAppearance(w, *e);
    w.Number("width", e->width);
    w.Number("length", e->length);
    w.Number("radius", e->radius);
    w.Int("placement", e->placement);
    WriteTicks(w, e->ticks, e->showFirst, e->showLast);
    // Tested inside the branch of its base class, because the cast to GMemberScalesRound succeeds
    // for this type too and a later branch would not be reached.
    if (auto* adv = dynamic_cast<const GMbAdvTickMarks*>(&object)) {
      w.Int("divisions", adv->divisions);
      w.Int("useCustomAngle", adv->useCustomAngle);
      w.Number("arcStart", adv->arcStart);
      w.Number("arcSweep", adv->arcSweep);
    }
  } else if (auto* e = dynamic_cast<const GMemberScalesTextRound*>(&object)) {
    // The lines follow the order of the fields in the class, not that of the stream record, where
    // the font comes before the radius.
    w.Number("radius", e->radius);
    w.Int("placement", e->placement);
    w.Int("textStyle", e->textStyle);
    w.Int("divisions", e->divisions);
    w.Int("decimals", e->decimals);
    WriteFont(w, e->font);
    w.Int("showFirst", e->showFirst);
    w.Int("showLast", e->showLast);
  } else if (auto* e = dynamic_cast<const GMbAdvTickLabels*>(&object)) {
    w.Number("radius", e->radius);
    w.Int("placement", e->placement);
    w.Int("style", e->style);
    WriteFont(w, e->font);
    w.Int("showFirst", e->showFirst);
    w.Int("showLast", e->showLast);
    w.Text("labels", e->labels);
    // The arc is written even when the flag is 0 and the labels follow the layer's arc instead.
    w.Int("useCustomAngle", e->useCustomAngle);
    w.Number("arcStart", e->arcStart);
    w.Number("arcSweep", e->arcSweep);
  } else if (auto* e = dynamic_cast<const GMemberScalesTextLine*>(&object)) {
    w.Number("offset", e->offset);
    w.Int("placement", e->placement);
    w.Int("divisions", e->divisions);
    w.Int("decimals", e->decimals);
    WriteFont(w, e->font);
    w.Int("showFirst", e->showFirst);
    w.Int("showLast", e->showLast);
  } else if (auto* e = dynamic_cast<const GMbRangeCircularAdom*>(&object)) {
    WriteRangeType(w, *e);
    w.Number("startWidth", e->startWidth);
    w.Number("endWidth", e->endWidth);
    w.Number("radius", e->radius);
    w.Int("placement", e->placement);
    WriteBorder(w, "border", e->border);
    WriteFill(w, "fill", e->fill);
  } else if (auto* e = dynamic_cast<const GMemberRangeRoundAdom*>(&object)) {
    // Written field by field instead of through WriteRangeType, as this branch has no percent
    // lines.
    w.Int("rangeMode", e->rangeMode);
    w.Number("arcStart", e->arcStart);
    w.Number("arcSweep", e->arcSweep);
    w.Number("valueStart", e->valueStart);
    w.Number("valueLength", e->valueLength);
    w.Number("startWidth", e->startWidth);
    w.Number("endWidth", e->endWidth);
    w.Number("radius", e->radius);
    w.Int("placement", e->placement);
    WriteBorder(w, "border", e->border);
    WriteFill(w, "fill", e->fill);
  } else if (auto* e = dynamic_cast<const GMemberRangeLinearAdom*>(&object)) {
    WriteRangeType(w, *e);
    WriteAppearance(w, *e);
    w.Number("startWidth", e->startWidth);
    w.Number("endWidth", e->endWidth);
    w.Number("offset", e->offset);
    w.Int("placement", e->placement);
  } else if (auto* e = dynamic_cast<const GMemberFrameRound*>(&object)) {
    WriteAppearance(w, *e);
    WriteRim(w, e->rim);
  } else if (auto* e = dynamic_cast<const GMbFrameFanShaped*>(&object)) {
    WriteAppearance(w, *e);
    WriteRim(w, e->rim);
  } else if (auto* e = dynamic_cast<const GMemberFrameSemiCircular*>(&object)) {
    WriteAppearance(w, *e);
    w.Int("orientation", e->orientation);
    w.Number("baseDivisor", e->baseDivisor);
    WriteRim(w, e->rim);
  } else if (auto* e = dynamic_cast<const GMemberLabel*>(&object)) {
    w.Text("text", e->text);
    w.Number("x", e->x);
    w.Number("y", e->y);
    WriteFont(w, e->font);
    w.Number("angle", e->angle);
  } else if (auto* e = dynamic_cast<const GMbNumericalLed*>(&object)) {
    w.Int("digits", e->digits);
    w.Int("decimals", e->decimals);
    w.Color("digitColor", e->digitColor);
    w.Color("decimalsColor", e->decimalsColor);
    w.Color("unlitColor", e->unlitColor);
    w.Int("italic", e->italic);
    w.Int("style", e->style);
  } else if (auto* e = dynamic_cast<const GMbLedDateTime*>(&object)) {
    w.Color("litColor", e->litColor);
    w.Color("unlitColor", e->unlitColor);
    w.Int("style", e->style);
    // The parts are joined without leading zeros, so 5 March 2024, 7:04:09 becomes 2024-3-5 7:4:9.
    w.Line("dateTime", std::to_string(e->year) + "-" + std::to_string(e->month) + "-" + std::to_string(e->day) + " " +
                           std::to_string(e->hour) + ":" + std::to_string(e->minute) + ":" + std::to_string(e->second));
  } else if (auto* e = dynamic_cast<const GMbIndicatorState*>(&object)) {
    w.Rect("rect", e->rect);
    w.Int("fitLayer", e->fitLayer);
    w.Int("state", e->state);
    // Array entries are numbered from 0, unlike the headings of layers and elements, which start
    // at 1.
    for (size_t i = 0; i < e->lampStyles.size(); ++i) w.Int("lampStyles[" + std::to_string(i) + "]", e->lampStyles[i]);
    for (size_t i = 0; i < e->colors1.size(); ++i) w.Color("colors1[" + std::to_string(i) + "]", e->colors1[i]);
    for (size_t i = 0; i < e->colors2.size(); ++i) w.Color("colors2[" + std::to_string(i) + "]", e->colors2[i]);
  } else if (auto* e = dynamic_cast<const GMbImageState*>(&object)) {
    w.Rect("rect", e->rect);
    w.Int("fitToLayer", e->fitToLayer);
    w.Int("layout", e->layout);
    w.Int("state", e->state);
    // The count comes before the entries, so an empty list is still visible as 0. Each entry is
    // followed as a pointer and must not be null.
    w.Int("states", int64_t(e->states.size()));
    for (size_t i = 0; i < e->states.size(); ++i) {
      const std::string name = "states[" + std::to_string(i) + "]";
      w.Int(name + ".style", e->states[i]->style);
      w.Int(name + ".fillType", e->states[i]->fillType);
      WritePicture(w, name + ".picture", e->states[i]->picture);
    }
  } else if (auto* e = dynamic_cast<const GMbKnob*>(&object)) {
    WriteAppearance(w, *e);
    w.Number("size", e->size);
    w.Int("snapToDivisions", e->snapToDivisions);
    // The parts of a knob are not children of a layer and get no headings; the fields shown here
    // are written under the knob, with the part's name as prefix.
    WriteBorder(w, "background.border", e->background.border);
    WriteFill(w, "background.fill", e->background.fill);
    WriteFill(w, "top.fill", e->top.fill);
    WriteFill(w, "handle.fill", e->handle.fill);
  } else if (auto* e = dynamic_cast<const GMbImage*>(&object)) {
    WriteAppearance(w, *e);
    WriteMask(w, e->mask);
  } else if (auto* e = dynamic_cast<const DMMbPlotAxesX*>(&object)) {
    WriteAxis(w, e->settings);
  } else if (auto* e = dynamic_cast<const DMMbPlotLegend*>(&object)) {
    const PlotLegendSettings& s = e->settings;
    w.Number("offsetX", s.offsetX);
    w.Number("offsetY", s.offsetY);
    w.Int("reserved", s.reserved);
    w.Number("spacing", s.spacing);
    w.Text("fontFace", s.fontFace);
    w.Number("fontSize", s.fontSize);
    w.Color("fontColor", s.fontColor);
    w.Int("fontBold", s.fontBold);
    w.Int("visible", s.visible);
  } else if (auto* e = dynamic_cast<const DMMbPlotChannel*>(&object)) {
    const PlotChannelSettings& s = e->settings;
    w.Color("color", s.color);
    w.Number("lineWidth", s.lineWidth);
    w.Text("name", s.name);
    w.Int("lineStyle", s.lineStyle);
    // The count is followed by one line for each point, so the text grows with the channel's data.
    w.Int("points", int64_t(s.points.size()));
    for (size_t i = 0; i < s.points.size(); ++i) {
      char buffer[64];
      // Stopping x at 30 characters leaves room for the comma and at least 33 characters for y in
      // the same buffer. The returned end pointer marks where the next piece starts, as to_chars
      // adds no terminating zero.
      auto end = std::to_chars(buffer, buffer + 30, s.points[i].x).ptr;
      *end++ = ',';
      end = std::to_chars(end, buffer + sizeof buffer, s.points[i].y).ptr;
      w.Line("points[" + std::to_string(i) + "]", std::string(buffer, end));
    }
  }
}

// The common fields come first for each layer. The special kinds are then tested by separate
// conditions, not an else chain, and add their lines after them.
void WriteLayerFields(FieldWriter& w, const GGroupLayer& layer) {
  w.Rect("rect", layer.rect);
  w.Number("startAngle", layer.startAngle);
  w.Number("sweepAngle", layer.sweepAngle);
  w.Number("minimum", layer.minimum);
  w.Number("span", layer.span);
  w.Int("divisions", layer.divisions);
  w.Int("orientation", layer.orientation);
  if (auto* rotate = dynamic_cast<const GRotateLayer*>(&layer)) w.Number("value", rotate->value);
  // A plot layer may have no control; then only the common lines are written and the null pointer
  // is not followed.
  if (auto* plot = dynamic_cast<const DMPlotLayer*>(&layer); plot && plot->control) {
    const Draw3::GPlotControl& c = *plot->control;
    w.Rect("plotArea", c.plotArea);
    w.Int("gridStyle", c.gridStyle);
    w.Color("gridColor", c.gridColor);
    w.Number("gridWidth", c.gridWidth);
    w.Int("backFillType", c.backFillType);
    w.Color("backColor1", c.backColor1);
    w.Color("backColor2", c.backColor2);
    w.Int("areaFillType", c.areaFillType);
    w.Color("areaColor1", c.areaColor1);
    w.Color("areaColor2", c.areaColor2);
    w.Int("mirrorX", c.mirrorX);
    w.Int("xyMode", c.xyMode);
    w.Int("percentData", c.percentData);
  }
}

// Turns the zero-based index into a number from 1. The first layer gives a line such as: layer 1,
// its instance name, then the type id and quoted type name in brackets.
void WriteHeader(std::ostream& out, const char* indent, const char* what, size_t index, const GDataSystem& object) {
  out << indent << what << " " << index + 1 << " " << sys::ToUtf8(object.instanceName) << " (" << object.typeId
      << " \"" << sys::ToUtf8(object.typeName) << "\")\n";
}

}  // namespace

// Indentation shows the level: layer headings have none, layer fields and element headings have
// two spaces, element fields four. The names line gives the current size of the root's name set,
// which is not the number of objects: it is 0 right after the renaming inserts, which empty the
// set.
void WriteTreeText(const GDataRoot& root, std::ostream& out) {
  FieldWriter rootFields(out, "  ");
  out << "root\n";
  rootFields.Rect("canvas", root.canvas);
  rootFields.Int("isPlot", root.isPlot);
  rootFields.Int("names", int64_t(root.names.size()));
  for (size_t i = 0; i < root.layers.size(); ++i) {
    const GGroupLayer& layer = *root.layers[i];
    WriteHeader(out, "", "layer", i, layer);
    FieldWriter layerFields(out, "  ");
    WriteLayerFields(layerFields, layer);
    for (size_t j = 0; j < layer.children.size(); ++j) {
      WriteHeader(out, "  ", "element", j, *layer.children[j]);
      // A new writer is made for each element because the indent is fixed when a writer is built.
      FieldWriter elementFields(out, "    ");
      WriteElementFields(elementFields, *layer.children[j]);
    }
  }
}

// Collects the whole text in memory and returns it as UTF-8; for a large tree, writing straight to
// a stream with WriteTreeText avoids holding it all at once.
std::string TreeText(const GDataRoot& root) {
  std::ostringstream out;
  WriteTreeText(root, out);
  return out.str();
}
