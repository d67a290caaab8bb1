#pragma once
// The document holder: the size gauges are built for, the format version words and the root to
// be written, and the writer of the sealed .gauge file.
#include <cstdint>
#include <memory>
#include <string>

#include "model/data_root.h"
#include "stream/byte_stream.h"

namespace GGauge {

inline constexpr char kDocumentSignature[] = "DRAVIMONT_DATA_HEADER_MARK_FOR_DIAL_DOCUMENTS_V01";
inline constexpr int32_t kDocumentEndMark = 1999;
inline constexpr int32_t kNoModeOverride = -2;

class GaugeDocument {
 public:
  GaugeDocument() = default;
  GaugeDocument(const GaugeDocument&) = delete;
  GaugeDocument& operator=(const GaugeDocument&) = delete;
  // The root is borrowed and left alone.
  ~GaugeDocument() = default;

  // Appends signature, version words, mode word, the records of the root, each layer (front
  // first) followed by its elements, the end mark and the seal. 1 when a root was written; 0
  // without a root (the envelope is written all the same). A text that cannot be converted
  // raises sys::TextConversionError.
  int Write(ByteStream& stream);
  // Writes the document through the stream's safe save: the previous file stays intact on any
  // failure. Nonzero = success; 0 without a root (nothing is saved), for a text that cannot be
  // converted, or when the file cannot be written; errno then tells why.
  int SaveToFile(const std::wstring& path);

  // Builds the start-up gauge at width x height with the start-up template's builder (the model
  // knows no templates: the application hands it down) and keeps it in startUpRoot, with root
  // pointing at it, until the document manager takes it over.
  using StartUpBuilder = std::unique_ptr<GDataRoot> (*)(int width, int height);
  void BuildDefault(int width, int height, StartUpBuilder build);

  int32_t width = 100;
  int32_t height = 100;
  GDataRoot* root = nullptr;  // borrowed
  std::unique_ptr<GDataRoot> startUpRoot;  // the start-up gauge until it is taken over
  VersionPair formatVersion{1, 1};
  VersionPair secondVersion{2, 1};
  int32_t showGallery = 1;
  int32_t mode = 2;
  int32_t modeOverride = kNoModeOverride;
};

}  // namespace GGauge
