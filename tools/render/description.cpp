/*
 * Reads a gauge description line by line and builds a GDataRoot tree from it. ParseDescription
 * cuts off the comment, Split makes words of the rest, and the first word picks the command;
 * key=value words go to SetLayerKey or SetElementKey. Elements join the most recent layer, so a
 * layer line has to come before them. The first unusable line ends the parse, and out then holds
 * what was built up to there.
 */
#include "tools/render/description.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "model/label_element.h"
#include "model/plot_layer.h"
#include "model/plot_parts.h"
#include "model/rotate_layer.h"
#include "platform/sys/utf.h"
#include "tools/render/element_factory.h"

namespace dvtools {
namespace {

// Words of a line; a double-quoted word keeps its spaces.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // any marks that a word has begun even if it has no characters, so a bare "" gives an empty word
  // while a run of spaces gives none.
  bool quoted = false, any = false;
  for (char c : line) {
    // The quotes are dropped and may open in mid-word: text="Oil temp" becomes the single word
    // text=Oil temp.
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

// The whole text has to be a number: 12px stops at the p and fails. Empty text needs its own test,
// because there end already points at the terminator. out is overwritten even on failure.
bool Number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

// Succeeds only with exactly count items: 1,2,3 fails for a rect, and so does 1,,3,4 because its
// second item is empty.
bool Numbers(const std::string& text, size_t count, std::vector<double>& out) {
  out.clear();
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    double v = 0;
    if (!Number(item, v)) return false;
    out.push_back(v);
  }
  return out.size() == count;
}

// Hex digits as AARRGGBB. Six digits leave the alpha at 0: FF0000 is read as 00FF0000, which
// RenderToPng treats as no background.
bool Colour(const std::string& text, Gdiplus::ARGB& out) {
  char* end = nullptr;
  const unsigned long v = std::strtoul(text.c_str(), &end, 16);
  if (text.empty() || !end || *end != '\0') return false;
  out = Gdiplus::ARGB(v);
  return true;
}

bool SetLayerKey(GGauge::GGroupLayer& layer, const std::string& key, const std::string& text) {
  double v = 0;
  std::vector<double> r;
  if (key == "rect") {
    if (!Numbers(text, 4, r)) return false;
    layer.rect = Gdiplus::RectF(float(r[0]), float(r[1]), float(r[2]), float(r[3]));
    return true;
  }
  // The keys below take a single number, so rect with its list is handled before this.
  // Whole-number fields drop the fraction: divisions=4.9 gives 4.
  if (!Number(text, v)) return false;
  if (key == "start") layer.startAngle = v;
  else if (key == "sweep") layer.sweepAngle = v;
  else if (key == "min") layer.minimum = v;
  else if (key == "span") layer.span = v;
  else if (key == "divisions") layer.divisions = int32_t(v);
  else if (key == "orientation") layer.orientation = int32_t(v);
  else if (key == "value") layer.SetValue(v);
  else return false;
  return true;
}

bool SetElementKey(GGauge::GMember& element, const std::string& key, const std::string& text) {
  double v = 0;
  std::vector<double> r;
  if (key == "datetime") {
    if (!Numbers(text, 6, r)) return false;
    element.SetDateTime(int(r[0]), int(r[1]), int(r[2]), int(r[3]), int(r[4]), int(r[5]));
    return true;
  }
  if (key == "text") {
    auto* label = dynamic_cast<GGauge::GMemberLabel*>(&element);
    if (!label) return false;
    try {
      label->text = sys::FromUtf8(text);
    } catch (const sys::TextConversionError&) {
      return false;  // reported as the line's error
    }
    return true;
  }
  // datetime and text are handled above because their values are not single numbers.
  if (!Number(text, v)) return false;
  if (key == "samples") {
    auto* channel = dynamic_cast<GGauge::DMMbPlotChannel*>(&element);
    if (!channel) return false;
    channel->FillSampleData(int(v));
    return true;
  }
  if (key == "value") element.SetValue(v);
  else if (key == "preset") element.ApplyColorPreset(int(v));
  else if (key == "style") return SetElementStyle(element, int(v));
  else if (key == "state") element.SetState(int(v));
  else return false;
  return true;
}

}  // namespace

bool ParseDescription(std::istream& in, Description& out, std::string& error) {
  out.root = std::make_unique<GGauge::GDataRoot>();
  out.root->RebuildNameSet();
  GGauge::GGroupLayer* layer = nullptr;
  std::string line;
  int number = 0;
  // Returns false so that a caller can set the message and leave in one statement; number is
  // captured by reference and names the current line.
  const auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    // Counted before blank lines are skipped, so the reported number matches the line in the file.
    ++number;
    // The cut comes before the split into words, so quotes do not protect a #.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> words = Split(line);
    if (words.empty()) continue;
    const std::string& command = words[0];
    if (command == "canvas") {
      double w = 0, h = 0;
      if (words.size() != 3 || !Number(words[1], w) || !Number(words[2], h)) return fail("canvas W H");
      out.root->canvas = Gdiplus::RectF(0, 0, float(w), float(h));
      // Tells the caller not to replace the canvas with one of the picture's size.
      out.canvasGiven = true;
    } else if (command == "background") {
      if (words.size() != 2) return fail("background AARRGGBB or none");
      if (words[1] == "none") {
        out.options.background = 0;
      } else if (!Colour(words[1], out.options.background)) {
        return fail("background AARRGGBB or none");
      }
    } else if (command == "order") {
      if (words.size() != 2 || (words[1] != "live" && words[1] != "direct")) return fail("order live or direct");
      out.options.direct = words[1] == "direct";
    } else if (command == "layer") {
      // Index of the first key=value word: 2 after a layer type, otherwise 1. An unknown type, as
      // in "layer round", is taken for a key and rejected because it has no '='.
      size_t first = 1;
      std::unique_ptr<GGauge::GGroupLayer> made;
      if (words.size() > 1 && words[1] == "rotate") {
        made = std::make_unique<GGauge::GRotateLayer>();
        first = 2;
      } else if (words.size() > 1 && words[1] == "plot") {
        made = std::make_unique<GGauge::DMPlotLayer>();
        first = 2;
      } else if (words.size() > 1 && words[1] == "xyplot") {
        made = std::make_unique<GGauge::DMXYPlotLayer>();
        first = 2;
      } else {
        made = std::make_unique<GGauge::GGroupLayer>();
      }
      for (size_t i = first; i < words.size(); ++i) {
        // Only the first '=' separates, so a value may contain more of them.
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos || !SetLayerKey(*made, words[i].substr(0, eq), words[i].substr(eq + 1)))
          return fail("cannot use '" + words[i] + "' on a layer");
      }
      layer = out.root->AddLayer(std::move(made));
    } else {
      std::unique_ptr<GGauge::GMember> element = CreateElement(command);
      if (!element) return fail("unknown element '" + command + "' (see --list)");
      if (!layer) return fail("an element needs a layer before it");
      // Unlike a layer, which is added after its keys, an element is placed first and its keys are
      // applied in the tree. A rejected key therefore leaves the element in out.root.
      GGauge::GMember* placed = out.root->AddMember(layer, std::move(element));
      for (size_t i = 1; i < words.size(); ++i) {
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos || !SetElementKey(*placed, words[i].substr(0, eq), words[i].substr(eq + 1)))
          return fail("cannot use '" + words[i] + "' on " + command);
      }
    }
  }
  out.root->names.clear();
  return true;
}

}  // namespace dvtools
