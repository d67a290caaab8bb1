// Serialising and sealing whole documents, as time per document.
#include <benchmark/benchmark.h>

#include "model/document.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"

namespace {

using namespace GGauge;

// 1 root, 4 layers, 200 elements: labels and picture elements taking turns.
std::unique_ptr<GDataRoot> ManyElements() {
  auto root = std::make_unique<GDataRoot>();
  root->canvas = Gdiplus::RectF(0, 0, 160, 160);
  root->RebuildNameSet();
  // Each layer gets 25 labels (even i) and 25 picture elements (odd i), so four layers make 200
  // elements. The label texts run from "Reading 0" to "Reading 48" and repeat in each layer.
  for (int l = 0; l < 4; ++l) {
    GGroupLayer* layer = root->AddLayer(std::make_unique<GGroupLayer>());
    for (int i = 0; i < 50; ++i) {
      if (i % 2) {
        root->AddMember(layer, std::make_unique<GMbImage>());
      } else {
        // The cast relies on AddMember returning the element passed in on this same line.
        auto* label = static_cast<GMemberLabel*>(root->AddMember(layer, std::make_unique<GMemberLabel>()));
        label->text = L"Reading " + std::to_wstring(i);
      }
    }
  }
  root->names.clear();
  return root;
}

// One layer holding one picture element with a 1024 x 1024 picture of gradients.
std::unique_ptr<GDataRoot> BigPicture() {
  auto root = std::make_unique<GDataRoot>();
  root->RebuildNameSet();
  GGroupLayer* layer = root->AddLayer(std::make_unique<GGroupLayer>());
  auto* picture = static_cast<GMbImage*>(root->AddMember(layer, std::make_unique<GMbImage>()));
  root->names.clear();
  ImageHolder image;
  // Nothing here deletes the bitmap; it is handed to the holder by Attach below. The inner block
  // ends the Graphics before that, so no drawing object still refers to the bitmap.
  auto* bitmap = new Gdiplus::Bitmap(1024, 1024);
  {
    Gdiplus::Graphics g(bitmap);
    Gdiplus::LinearGradientBrush across(Gdiplus::PointF(0, 0), Gdiplus::PointF(1024, 0),
                                        Gdiplus::Color(255, 200, 30, 30), Gdiplus::Color(255, 30, 30, 200));
    g.FillRectangle(&across, 0, 0, 1024, 1024);
    // The ellipse covers y from 100 to 924 of a 1024 high gradient, so its alpha rises from about
    // 16 to about 144 and the first gradient shows through.
    Gdiplus::LinearGradientBrush down(Gdiplus::PointF(0, 0), Gdiplus::PointF(0, 1024),
                                      Gdiplus::Color(0, 255, 255, 255), Gdiplus::Color(160, 20, 160, 20));
    g.FillEllipse(&down, 100, 100, 824, 824);
  }
  ImageHolder::Attach(image, bitmap);
  picture->SetPicture(&image);
  return root;
}

// The document is given only the root's address, so the caller must keep the root alive throughout
// the call.
void WriteDocuments(benchmark::State& state, GDataRoot& root) {
  GaugeDocument doc;
  doc.root = &root;
  size_t bytes = 0;
  for (auto _ : state) {
    // A new stream per pass keeps the size that of one document and includes the buffer's growth
    // in the time.
    ByteStream stream;
    doc.Write(stream);
    bytes = stream.Size();
    benchmark::DoNotOptimize(stream.bytes.data());
  }
  state.counters["bytes"] = double(bytes);
}

void BM_Document_4Layers200Elements(benchmark::State& state) {
  // Built before the timed loop, so only writing is measured.
  auto root = ManyElements();
  WriteDocuments(state, *root);
}
BENCHMARK(BM_Document_4Layers200Elements)->Unit(benchmark::kMicrosecond);

void BM_Document_Picture1024(benchmark::State& state) {
  auto root = BigPicture();
  WriteDocuments(state, *root);
}
BENCHMARK(BM_Document_Picture1024)->Unit(benchmark::kMillisecond);

}  // namespace
