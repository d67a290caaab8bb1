/*
 * Reads or writes the identity part of a model object's record and supplies the default outline
 * and hit region.
 */
#include "model/object.h"

#include "platform/gdiplus/path.h"
#include "platform/gdiplus/region.h"

namespace GGauge {

void GObject::Serialize(ByteStream& stream) { stream.Serialize(typeId); }

GDataSystem::GDataSystem() { typeId = kTypeGDataSystem; }

void GDataSystem::Serialize(ByteStream& stream) {
  GObject::Serialize(stream);
  stream.SerializeVersion(version);
  stream.Serialize(kind);
  stream.Serialize(typeName);
  stream.Serialize(instanceName);
}

std::unique_ptr<Gdiplus::GraphicsPath> GDataSystem::GetOutlinePath() { return nullptr; }

std::unique_ptr<Gdiplus::Region> GDataSystem::GetHitRegion() {
  // This is a virtual call, so a class that overrides only GetOutlinePath gets a matching hit
  // region.
  std::unique_ptr<Gdiplus::GraphicsPath> path = GetOutlinePath();
  if (!path) return nullptr;
  return std::make_unique<Gdiplus::Region>(path.get());
}

}  // namespace GGauge
