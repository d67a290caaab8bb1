/*
 * Writes a gauge into a memory stream and saves that stream as a file. Write flattens the tree and
 * adds no counts, so the order of the records alone tells which layer an element belongs to.
 * SaveToFile fills the stream completely before any file is touched.
 */
#include "model/document.h"

#include <cerrno>

#include "model/digest.h"
#include "platform/sys/utf.h"

namespace GGauge {

namespace {

// The type id goes first, so a reader can tell what kind of record follows.
void WriteRecord(ByteStream& stream, GDataSystem& object) {
  stream.WriteInt(object.typeId);
  object.Serialize(stream);
}

}  // namespace

int GaugeDocument::Write(ByteStream& stream) {
  stream.WriteString(sys::FromUtf8(kDocumentSignature));
  stream.SerializeVersion(formatVersion);
  stream.SerializeVersion(secondVersion);
  stream.WriteInt(modeOverride != kNoModeOverride ? modeOverride : mode);
  if (root) {
    WriteRecord(stream, *root);
    for (const auto& layer : root->layers) {
      WriteRecord(stream, *layer);
      for (const auto& element : layer->children) WriteRecord(stream, *element);
    }
  }
  stream.WriteInt(kDocumentEndMark);
  // The seal comes last because it is computed from the bytes already in the stream.
  AppendDigest(DigestKeyText(), stream);
  return root ? 1 : 0;
}

void GaugeDocument::BuildDefault(int width, int height, StartUpBuilder build) {
  // This destroys an earlier start-up gauge, so root must be set again right after.
  startUpRoot = build(width, height);
  root = startUpRoot.get();
}

int GaugeDocument::SaveToFile(const std::wstring& path) {
  // Saving a document without a gauge would replace the user's file with an empty one.
  if (!root) {
    errno = EINVAL;
    return 0;
  }
  ByteStream stream;
  try {
    if (!Write(stream)) return 0;
  } catch (const sys::TextConversionError&) {
    errno = EILSEQ;
    return 0;
  }
  return stream.SaveToFile(path);
}

}  // namespace GGauge
