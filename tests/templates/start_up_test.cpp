/*
 * Builds the default document with the start-up gauge's builder, then writes it and checks both
 * ends of the stream.
 */
#include "templates/start_up.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/document.h"

using namespace GGauge;

TEST(StartUpTest, TheStartUpDocumentIsTheHalvardDialWrittenAsAGaugeDocument) {
  GaugeDocument doc;
  doc.BuildDefault(160, 160, Templates::BuildStartUpGauge);
  ASSERT_NE(doc.root, nullptr);
  // The document owns this tree through startUpRoot, and root points to the same object.
  EXPECT_EQ(doc.root, doc.startUpRoot.get());
  EXPECT_EQ(doc.root->canvas.Width, 160);
  ASSERT_EQ(doc.root->layers.size(), 1u);
  EXPECT_EQ(doc.root->layers[0]->children.size(), 10u);

  ByteStream stream;
  ASSERT_EQ(doc.Write(stream), 1);
  const std::vector<uint8_t>& bytes = stream.bytes;
  const size_t signature = std::strlen(kDocumentSignature);
  // The 20 bytes are the 4-byte end mark and the 16-byte seal.
  ASSERT_GT(bytes.size(), signature + 20);
  EXPECT_EQ(std::memcmp(bytes.data(), kDocumentSignature, signature), 0);
  int32_t endMark = 0;
  std::memcpy(&endMark, bytes.data() + bytes.size() - 16 - 4, 4);  // before the 16-byte seal
  EXPECT_EQ(endMark, kDocumentEndMark);
}
