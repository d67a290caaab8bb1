#pragma once
// Which elements of a gauge take a value, and of what kind; the names the live view drives them by.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/data_root.h"

// The class of an object by its type id.
enum ValueKind : int {
  kValueRange = 0,
  kValueState = 1,
  kValueNumeric = 2,
  kValueButton = 3,
  kValueRotateLayer = 4,
  kValueDateTime = 5,
  kValueNone = 6,
};

// Ordinal order of the names' UTF-16 code units, case-sensitive.
struct OrdinalLess {
  bool operator()(const std::wstring& a, const std::wstring& b) const;
};

class GaugeBinding {
 public:
  GaugeBinding() = default;
  GaugeBinding(const GaugeBinding&) = delete;
  GaugeBinding& operator=(const GaugeBinding&) = delete;

  // True and the kind for an object that takes a value; false and kValueNone otherwise (also for
  // null).
  static bool GetValueKind(const GGauge::GDataSystem* object, int* kind = nullptr);

  // Replaces the clone by one of source (null for none) and rebuilds.
  void SetGauge(const GGauge::GDataRoot* source);
  // Lists the bindable objects of the clone; an ordinary root also brings each element's value
  // into its range.
  void Rebuild();
  // The names in map order.
  std::vector<std::wstring> GetBindableElements() const;
  // The object mapped to exactly that name, or null.
  GGauge::GDataSystem* FindElement(const std::wstring& name) const;

  std::unique_ptr<GGauge::GDataRoot> root;
  const GGauge::GDataRoot* sourceRoot = nullptr;
  std::map<std::wstring, GGauge::GDataSystem*, OrdinalLess> elements;

 private:
  void Enter(GGauge::GDataSystem* object);
};
