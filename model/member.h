#pragma once
// The base of every element: the link to the layer that holds it, its value, a smoothing
// percentage and an interaction mode, with the value rules all elements share.
#include "model/object.h"

namespace GGauge {

class GGroupLayer;

class GMember : public GDataSystem {
 public:
  GMember();
  // A copy is in no layer: it gets its parent when it is placed (a layer copy re-parents the
  // copies of its elements), so it never points at a layer it does not belong to.
  GMember(const GMember& other);
  // Copies the settings; the target stays in its own layer.
  GMember& operator=(const GMember& other);
  ~GMember() override = default;

  GMember* Clone() const override { return new GMember(*this); }
  // The identity part, then smoothing, value, mode.
  void Serialize(ByteStream& stream) override;
  void SetValue(double x) override { value = x; }
  double GetValue() override { return value; }
  // The parent layer's range, ordered (a negative span reverses it), and the value. Without a
  // parent the range is 0 to 0.
  void GetRange(double* min, double* max, double* value) override;

  virtual void SetParent(GGroupLayer* layer) { parent = layer; }
  virtual int GetColorPresetCount() { return 1; }
  virtual void ApplyColorPreset(int /*preset*/) {}
  virtual void Reserved2(void* /*unused*/) {}
  // mode 1 when the flag is set, else 5 (display only); returns the new mode.
  virtual int SetInteractive(int flag);
  // 1 when x lies in the range; else 0 and the nearer end goes to nearest (when given).
  virtual int InRange(double x, double* nearest);
  // Sets x unless it equals the value exactly; 1 when it was set.
  virtual int SetIfChanged(double x);
  // Moves the value toward the target by at most (100 - smoothing) percent of the range; the
  // value set goes to applied (when given). 0 when the value already is the target.
  virtual int StepToward(double target, double* applied);
  // The value under the pixel (x, y), when the element answers the mouse; 0 = no value.
  virtual int ValueFromPoint(int /*x*/, int /*y*/, double* /*out*/) { return 0; }
  virtual int GetStyleCount() { return 0; }
  virtual void Reserved3() {}

  // The value whose angle on the parent layer's arc points at (x, y), clamped into the range;
  // snapped to the layer's division stops when snap is set. 1 with out set when it differs
  // from the value; 0 otherwise or without a parent.
  int AngleValueFromPoint(double* out, int snap, int x, int y);

  GGroupLayer* parent = nullptr;  // not owned
  double smoothing = 0;           // percent 0-100
  double value = 0;
  int32_t mode = 5;  // 5 = display only; anything else answers the mouse
};

// A value as a state number: truncated toward zero and held to the int range (NaN gives 0).
int ValueToState(double x);

}  // namespace GGauge
