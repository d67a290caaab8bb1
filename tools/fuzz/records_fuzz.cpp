// Fuzz target: any bytes as a layer record followed by element records (each found by the type
// id it starts with), read into a gauge and drawn at the size the first byte picks, with the
// outlines and hit regions the designer asks for. With DV_FUZZ_SEEDS naming a folder, libFuzzer
// first writes there one seed for each element kind: a default layer and a default element.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "model/data_root.h"
#include "model/element_kinds.h"
#include "model/layer.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/path.h"
#include "platform/gdiplus/region.h"

using namespace GGauge;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("DV_FUZZ_SEEDS");
  if (!folder) return 0;
  for (const ElementKind& kind : ElementKinds()) {
    ByteStream out;
    GGroupLayer layer;
    layer.Serialize(out);
    kind.make()->Serialize(out);
    std::ofstream seed(std::string(folder) + "/" + kind.className, std::ios::binary);
    seed.put(char(5));
    seed.write(reinterpret_cast<const char*>(out.bytes.data()), std::streamsize(out.bytes.size()));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int side = 16 + data[0] % 8 * 32;
  ByteStream in(std::vector<std::uint8_t>(data + 1, data + size));
  GDataRoot root;
  root.canvas = Gdiplus::RectF(0, 0, float(side), float(side));
  root.RebuildNameSet();
  std::vector<GMember*> elements;
  try {
    auto read = std::make_unique<GGroupLayer>();
    read->Serialize(in);
    GGroupLayer* layer = root.AddLayer(std::move(read));
    while (in.Remaining() >= 4) {
      std::int32_t typeId = 0;
      std::memcpy(&typeId, in.bytes.data() + in.cursor, 4);
      const ElementKind* kind = FindElementKind(typeId);
      if (!kind) break;
      std::unique_ptr<GMember> element = kind->make();
      element->Serialize(in);
      elements.push_back(root.AddMember(layer, std::move(element)));
    }
  } catch (const ByteStreamError&) {
    // What was read whole is drawn.
  }
  Gdiplus::Bitmap canvas(side, side);
  Gdiplus::Graphics graphics(&canvas);
  root.Draw(graphics);
  for (GMember* element : elements) {
    element->DrawShadow(graphics);
    element->GetHitRegion();
  }
  return 0;
}
