#pragma once
// The roots of the gauge model: every object of a gauge tree (root, layers, elements) is a
// GDataSystem with an identity (type id, kind, type name, instance name, version pair) and one
// table of virtual operations shared by the whole tree.
#include <cstdint>
#include <memory>
#include <string>

#include "model/type_ids.h"
#include "stream/byte_stream.h"

namespace Gdiplus {
class Graphics;
class GraphicsPath;
class Region;
}  // namespace Gdiplus

namespace GGauge {

class GObject {
 public:
  GObject() = default;
  GObject(const GObject&) = default;
  GObject& operator=(const GObject&) = default;
  virtual ~GObject() = default;
  // A new deep copy that the caller owns; the bare object has nothing to copy and gives null.
  virtual GObject* Clone() const { return nullptr; }
  // Writes or reads the record by the stream's flag. The bare object's part is its type id.
  virtual void Serialize(ByteStream& stream);

  int32_t typeId = kTypeGObject;
};

class GDataSystem : public GObject {
 public:
  GDataSystem();
  GDataSystem(const GDataSystem&) = default;
  GDataSystem& operator=(const GDataSystem&) = default;
  ~GDataSystem() override = default;

  GDataSystem* Clone() const override { return new GDataSystem(*this); }
  // Type id, version word, kind, type name, instance name.
  void Serialize(ByteStream& stream) override;

  virtual void Draw(Gdiplus::Graphics& /*graphics*/) {}
  // 1 when the object draws a separate shadow part.
  virtual int HasShadow() { return 0; }
  virtual void DrawShadow(Gdiplus::Graphics& /*graphics*/) {}
  virtual void PrepareCache() {}
  virtual void DrawCached(Gdiplus::Graphics& /*graphics*/) {}
  virtual void Reserved1(void* /*unused*/) {}
  virtual void DropCache() {}
  // The outline in canvas pixels, or null.
  virtual std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath();
  // The area a mouse press hits: by default the region of the outline, or null.
  virtual std::unique_ptr<Gdiplus::Region> GetHitRegion();
  virtual void SetDateTime(int /*year*/, int /*month*/, int /*day*/, int /*hour*/, int /*minute*/, int /*second*/) {}
  virtual void SetValue(double /*value*/) {}
  virtual double GetValue() { return 0.0; }
  virtual void GetRange(double* /*min*/, double* /*max*/, double* /*value*/) {}
  virtual void SetValueRange(double /*minimum*/, double /*span*/) {}
  virtual void SetDivisionCount(int /*count*/) {}
  virtual void SetState(int /*state*/) {}
  virtual int GetState() { return 0; }
  virtual void GetStateRange(int* /*first*/, int* /*last*/, int* /*current*/) {}
  virtual void GetDisplayLimits(double* /*min*/, double* /*max*/, int* /*decimals*/, double* /*value*/) {}
  // DrawShadow and then Draw, drawn together where the object can do that faster (same pixels);
  // false, with nothing drawn, where it cannot.
  virtual bool DrawShadowAndBody(Gdiplus::Graphics& /*graphics*/) { return false; }

  bool IsLayer() const { return kind == kKindGroup; }
  bool IsMember() const { return kind == kKindMember; }

  int32_t kind = kKindDataSystem;
  std::wstring typeName;
  std::wstring instanceName;
  VersionPair version;
};

// Clone into an owning pointer of the static type.
template <typename T>
std::unique_ptr<T> CloneOwned(const T& object) {
  return std::unique_ptr<T>(object.Clone());
}

}  // namespace GGauge
