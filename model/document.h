#pragma once
// The document holder: the size gauges are built for, the format version words and the root to
// be written, and the writer of the sealed .gauge file.
#include <cstdint>
#include <string>

#include "model/data_root.h"
#include "model/stream/byte_stream.h"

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

  int32_t width = 100;
  int32_t height = 100;
  GDataRoot* root = nullptr;  // borrowed
  VersionPair formatVersion{1, 1};
  VersionPair secondVersion{2, 1};
  int32_t showGallery = 1;
  int32_t mode = 2;
  int32_t modeOverride = kNoModeOverride;
};

}  // namespace GGauge
