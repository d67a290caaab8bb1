#pragma once
// The colour modes: a visitor that restyles a built tree for one of the standard colour schemes,
// element kind by element kind, either with one of the element's own colour presets or by a few
// direct settings. The colour-mode templates build in their own colours and then run one of these
// over the tree.
#include <cstdint>

#include "model/data_root.h"

namespace GGauge {

class GMemberCap;
class GMemberNeedleRound;
class GMemberMarkerRound;
class GMemberRangeRound;
class GMbRangeCircularAdom;
class GMemberScalesRound;
class GMemberFrameRound;
class GMemberFrameRect;
class GMemberFrameSemiCircular;
class GMemberScalesTextRound;
class GMemberRangeLinearRect;
class GMemberRangeLinearAdom;
class GMemberScalesLine;
class GMemberScalesTextLine;
class GMemberNeedleMarkerLine;
class GMemberNeedleBarLine;
class GMbNeedleThermometer;
class GMbNumericalLed;

inline constexpr int kColorModeCount = 13;

class CColorModes {
 public:
  explicit CColorModes(int mode = 0, int modeCount = kColorModeCount) : mode(mode), modeCount(modeCount) {}
  virtual ~CColorModes() = default;

  virtual void SetMode(int newMode) { mode = newMode; }
  // Each restyles one element kind for the current mode; a null element or a mode outside the
  // table is left alone.
  virtual void RecolorCap(GMemberCap* e);
  virtual void RecolorNeedleRound(GMemberNeedleRound* e);
  virtual void RecolorMarkerRound(GMemberMarkerRound* e);
  // Counts the element first, in every mode.
  virtual void RecolorRangeRound(GMemberRangeRound* e);
  virtual void RecolorRangeCircularAdom(GMbRangeCircularAdom* e);
  virtual void RecolorScalesRound(GMemberScalesRound* e);
  // Round and capsule frames.
  virtual void RecolorFrameRound(GMemberFrameRound* e);
  virtual void RecolorFrameRect(GMemberFrameRect* e);
  virtual void RecolorFrameSemiCircular(GMemberFrameSemiCircular* e);
  virtual void RecolorScalesTextRound(GMemberScalesTextRound* e);
  virtual void RecolorRangeLinearRect(GMemberRangeLinearRect* e);
  virtual void RecolorRangeLinearAdom(GMemberRangeLinearAdom* e);
  virtual void RecolorScalesLine(GMemberScalesLine* e);
  virtual void RecolorScalesTextLine(GMemberScalesTextLine* e);
  virtual void RecolorNeedleMarkerLine(GMemberNeedleMarkerLine* e);
  virtual void RecolorNeedleBarLine(GMemberNeedleBarLine* e);
  virtual void RecolorNeedleThermometer(GMbNeedleThermometer* e);
  virtual void RecolorNumericalLed(GMbNumericalLed* e);

  // Every element of every layer, layers and elements in list order; nothing for a null root.
  void Apply(GDataRoot* root);
  // The restyle operation of the element's type id; other kinds are left as they are.
  void Visit(GDataSystem* element);

  int32_t mode = 0;
  int32_t modeCount = kColorModeCount;  // kept, not read by the restyling
  int32_t rangeCounter = 0;
};

// Round and capsule frames as the base restyles them, then a 4.0 rim in the modes with a thin one.
class CColorModes_DoubleScales : public CColorModes {
 public:
  using CColorModes::CColorModes;
  void RecolorFrameRound(GMemberFrameRound* e) override;
};

// As the double-scale frames, then style 9 (a rounded plate) in every mode.
class CColorModes_RectBg : public CColorModes_DoubleScales {
 public:
  using CColorModes_DoubleScales::CColorModes_DoubleScales;
  void RecolorFrameRound(GMemberFrameRound* e) override;
};

// The housings of the three-lamp indicators: four schemes of their own for the frame.
inline constexpr int kLampColorModeCount = 4;

class CColorModes_3SignalLamp : public CColorModes {
 public:
  explicit CColorModes_3SignalLamp(int mode = 0, int modeCount = kLampColorModeCount) : CColorModes(mode, modeCount) {}
  void RecolorFrameRound(GMemberFrameRound* e) override;
};

class CColorModes_3SignalLampH : public CColorModes {
 public:
  explicit CColorModes_3SignalLampH(int mode = 0, int modeCount = kLampColorModeCount) : CColorModes(mode, modeCount) {}
  void RecolorFrameRound(GMemberFrameRound* e) override;
};

}  // namespace GGauge
