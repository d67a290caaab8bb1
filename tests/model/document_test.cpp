/*
 * Pins down the document format byte by byte and the way documents are sealed and saved. A file is
 * a 62-byte envelope, then for each object a type id and its record, then an end mark and a
 * 16-byte MD5 seal. The helpers build expected bytes independently of the writer: Seal recomputes
 * the digest, and ReadBack rebuilds a tree from the records. The tests compare those with what
 * GaugeDocument writes, and cover records of older versions, the choice of key and failing saves.
 * Seal uses the built-in key, so tests relying on it need the key setting to be unset.
 */
#include "model/document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "model/digest.h"
#include "model/label_element.h"
#include "model/md5.h"
#include "model/picture_element.h"
#include "model/rotate_layer.h"

namespace {

using namespace GGauge;
using Bytes = std::vector<uint8_t>;

// Copies the integer as it lies in memory, which matches the file's little-endian order on a
// little-endian host.
Bytes Le32(int32_t v) {
  Bytes b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}

// Does not check bounds: from + n must not exceed b.size(), which is why several tests assert the
// size before slicing.
Bytes Slice(const Bytes& b, size_t from, size_t n) { return Bytes(b.begin() + from, b.begin() + from + n); }

int32_t IntAt(const Bytes& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

// Serialize works in both directions: a stream created empty collects the fields, while one
// constructed from bytes hands them back.
Bytes Serialized(GDataSystem& object) {
  ByteStream s;
  object.Serialize(s);
  return s.bytes;
}

// An object's record as the writer puts it in a document: its type id, then its own record.
Bytes DocumentRecord(GDataSystem& object) {
  ByteStream s;
  // The record starts with the same id again, so the id appears twice in a row in the file.
  s.WriteInt(object.typeId);
  object.Serialize(s);
  return s.bytes;
}

// The optional result receives Write's return value: 0 for a document without a root, 1 once a
// root is set.
Bytes Written(GaugeDocument& doc, int* result = nullptr) {
  ByteStream s;
  const int r = doc.Write(s);
  if (result) *result = r;
  return s.bytes;
}

// The seal a document of these bytes must end with.
Bytes Seal(const Bytes& body) {
  // Bytes past the limit do not enter the hash; the min keeps a shorter body from being read
  // beyond its end.
  Bytes buffer(body.begin(), body.begin() + std::min(body.size(), kDigestPrefixLimit));
  // Each key character is narrowed to one byte, and the terminating zero is hashed as well.
  for (wchar_t c : kDigestKeyText) buffer.push_back(uint8_t(c));
  buffer.push_back(0);
  const Md5::Digest d = Md5::Of(buffer);
  return Bytes(d.begin(), d.end());
}

// A document read back: the records after the envelope, rebuilt by type id.
std::unique_ptr<GDataRoot> ReadBack(const Bytes& file) {
  // Cuts off the 62-byte envelope in front and 20 bytes behind, the 4-byte end mark plus the
  // 16-byte seal. The loop below can therefore run until nothing remains.
  ByteStream in(Bytes(file.begin() + 62, file.end() - 20));
  int32_t id = 0;
  in.ReadInt(id);
  EXPECT_EQ(id, kTypeGDataRoot);
  auto root = std::make_unique<GDataRoot>();
  root->Serialize(in);
  GGroupLayer* layer = nullptr;
  while (in.Remaining() > 0) {
    in.ReadInt(id);
    std::unique_ptr<GDataSystem> object;
    switch (id) {
      case kTypeGGroupLayer: object = std::make_unique<GGroupLayer>(); break;
      case kTypeGRotateLayer: object = std::make_unique<GRotateLayer>(); break;
      case kTypeGMemberLabel: object = std::make_unique<GMemberLabel>(); break;
      case kTypeGMbImage: object = std::make_unique<GMbImage>(); break;
      // Records carry no length, so one of an unknown kind cannot be skipped and reading has to
      // stop here.
      default: ADD_FAILURE() << "unexpected type id " << id; return root;
    }
    object->Serialize(in);
    // Placed as stored, names and all.
    if (object->kind == kKindGroup) {
      // The layer list takes over the pointer and release() gives up the first owner's claim;
      // without it the layer would be deleted twice. The variable stays set because the members
      // that follow belong to this layer until the next group arrives.
      layer = static_cast<GGroupLayer*>(object.get());
      layer->parent = root.get();
      root->layers.emplace_back(layer);
      object.release();
    } else {
      // A member needs a layer read before it, as the pointer is still null until the first group
      // record.
      static_cast<GMember*>(object.get())->SetParent(layer);
      layer->children.push_back(std::move(object));
    }
  }
  return root;
}

TEST(Document, AnEmptyDocumentIsTheEnvelopeAlone) {
  GaugeDocument doc;
  int result = -1;
  const Bytes file = Written(doc, &result);
  EXPECT_EQ(result, 0);
  // 49 signature characters, a zero, three 4-byte integers, the end mark and the seal: 49 + 1 + 12
  // + 4 + 16 = 82.
  ASSERT_EQ(file.size(), 82u);
  const std::string signature = "DRAVIMONT_DATA_HEADER_MARK_FOR_DIAL_DOCUMENTS_V01";
  EXPECT_EQ(std::string(file.begin(), file.begin() + 49), signature);
  EXPECT_EQ(file[49], 0);
  EXPECT_EQ(Slice(file, 50, 12), (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_EQ(Slice(file, 62, 4), (Bytes{0xCF, 0x07, 0, 0}));
  EXPECT_EQ(Slice(file, 66, 16), Seal(Slice(file, 0, 66)));
}

// The mode is the third integer of the envelope, at 50 + 8 = 58. An override of -2 leaves the
// usual 2 in place, while -1 is an ordinary value and is written as it is.
TEST(Document, TheModeWordTakesAnOverride) {
  const struct {
    int32_t override;
    int32_t written;
  } cases[] = {{-2, 2}, {0, 0}, {7, 7}, {-1, -1}};
  for (const auto& c : cases) {
    GaugeDocument doc;
    doc.modeOverride = c.override;
    EXPECT_EQ(IntAt(Written(doc), 58), c.written) << c.override;
  }
}

TEST(Document, RootAndLayerRecordsAreByteExact) {
  GDataRoot root;
  root.canvas = Gdiplus::RectF(0, 0, 160, 160);
  const Bytes rootRecord = {0xDF, 0x05, 0, 0, 0x03, 0, 0, 0, 0xD2, 0x07, 0, 0, 0, 0,   // id, v3, kind, "", ""
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x43, 0, 0, 0x20, 0x43,  // canvas
                            0, 0, 0, 0, 4, 0, 0, 0};                                     // isPlot, reserved
  EXPECT_EQ(Serialized(root), rootRecord);
  EXPECT_EQ(DocumentRecord(root).size(), 42u);

  GaugeDocument doc;
  doc.root = &root;
  int result = 0;
  const Bytes file = Written(doc, &result);
  EXPECT_EQ(result, 1);
  // 62 for the envelope, 4 for the id, 38 for the root's record, 4 for the end mark and 16 for the
  // seal.
  ASSERT_EQ(file.size(), 124u);
  EXPECT_EQ(Slice(file, 62, 4), Le32(kTypeGDataRoot));  // the writer's id, then the record's own
  EXPECT_EQ(Slice(file, 66, 38), rootRecord);
  EXPECT_EQ(Slice(file, 104, 4), Le32(kDocumentEndMark));
  EXPECT_EQ(Slice(file, 108, 16), Seal(Slice(file, 0, 108)));

  root.RebuildNameSet();
  GGroupLayer* layer = root.AddLayer(std::make_unique<GGroupLayer>());
  const Bytes layerRecord = DocumentRecord(*layer);
  // 16 bytes of integers, 27 of names, 16 of rectangle, 32 of doubles and 8 for the last two
  // integers add up to 99.
  ASSERT_EQ(layerRecord.size(), 99u);
  EXPECT_EQ(Slice(layerRecord, 0, 16), (Bytes{0xE1, 0x05, 0, 0, 0xE1, 0x05, 0, 0, 2, 0, 0, 0, 0xD1, 0x07, 0, 0}));
  // The explicit length of 27 keeps the embedded zeros; without it the string would end at the
  // first one. It is made up of 12 + 1 for the type name and 13 + 1 for the numbered instance
  // name.
  EXPECT_EQ(std::string(layerRecord.begin() + 16, layerRecord.begin() + 43),
            std::string("ControlLayer\0ControlLayer1\0", 27));
  EXPECT_EQ(Slice(layerRecord, 43, 16), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x42, 0, 0, 0xC8, 0x42}));
  EXPECT_EQ(Slice(layerRecord, 59, 8), (Bytes{0, 0, 0, 0, 0, 0, 0x3E, 0x40}));  // start angle 30.0
  // The division count 11, then the orientation 2, which is the field that version 1 layers lack.
  EXPECT_EQ(Slice(layerRecord, 91, 8), (Bytes{11, 0, 0, 0, 2, 0, 0, 0}));
}

TEST(Document, RecordsFollowTheTreeEachWithItsTypeIdTwice) {
  GDataRoot root;
  root.RebuildNameSet();
  GGroupLayer* front = root.AddLayer(std::make_unique<GGroupLayer>());
  GMember* label = root.AddMember(front, std::make_unique<GMemberLabel>());
  GMember* picture = root.AddMember(front, std::make_unique<GMbImage>());
  GaugeDocument doc;
  doc.root = &root;
  const Bytes file = Written(doc);

  const struct {
    GDataSystem* object;
    int32_t id;
  } order[] = {{&root, kTypeGDataRoot}, {front, kTypeGGroupLayer}, {label, kTypeGMemberLabel}, {picture, kTypeGMbImage}};
  // Walks the file from the end of the envelope, stepping over the 4-byte id and the record each
  // time. A record of the wrong length would shift each later comparison.
  size_t at = 62;
  for (const auto& o : order) {
    EXPECT_EQ(IntAt(file, at), o.id);
    const Bytes record = Serialized(*o.object);
    EXPECT_EQ(Slice(file, at + 4, record.size()), record) << o.id;
    EXPECT_EQ(IntAt(record, 0), o.id);
    at += 4 + record.size();
  }
  EXPECT_EQ(IntAt(file, at), kDocumentEndMark);
  EXPECT_EQ(file.size(), at + 4 + 16);
  // A default label's record is 106 bytes.
  EXPECT_EQ(DocumentRecord(*label).size(), 106u);
}

// A tree with every record kind of these elements, written, read back and written again.
TEST(Document, WriteReadWriteGivesTheSameBytes) {
  GDataRoot root;
  root.canvas = Gdiplus::RectF(0, 0, 320, 200);
  root.isPlot = 0;
  root.RebuildNameSet();
  GGroupLayer* layer = root.AddLayer(std::make_unique<GGroupLayer>());
  layer->rect = Gdiplus::RectF(10, 20, 30, 40);
  layer->SetValueRange(-20, 70);
  layer->orientation = 1;
  auto* label = static_cast<GMemberLabel*>(root.AddMember(layer, std::make_unique<GMemberLabel>()));
  label->text = L"Grüße 温度";
  label->angle = -30;
  label->font.bold = 1;
  auto* picture = static_cast<GMbImage*>(root.AddMember(layer, std::make_unique<GMbImage>()));
  picture->ApplyColorPreset(0);
  picture->mask.enabled = 1;
  picture->mask.rect = Draw3::Position(Gdiplus::RectF(10, 10, 80, 80));
  auto* rotate = static_cast<GRotateLayer*>(root.AddLayer(std::make_unique<GRotateLayer>()));
  rotate->value = 12.5;
  // This label goes under the second layer, so reading back must attach members to the latest
  // group and not to the first.
  root.AddMember(rotate, std::make_unique<GMemberLabel>());
  root.names.clear();

  GaugeDocument doc;
  doc.root = &root;
  const Bytes first = Written(doc);
  std::unique_ptr<GDataRoot> back = ReadBack(first);
  doc.root = back.get();
  // Equal bytes mean that each stored field came back, including the non-ASCII text and the rotate
  // layer's extra value.
  EXPECT_EQ(Written(doc), first);
  auto* backPicture = static_cast<GMbImage*>(back->layers[0]->children[1].get());
  EXPECT_EQ(backPicture->fill.usePicture, 1);
  // Equal bytes do not show that the picture is usable, so the image object and its width are
  // checked too.
  ASSERT_NE(backPicture->fill.picture.image.image, nullptr);
  EXPECT_EQ(backPicture->fill.picture.image.image->GetWidth(), 205u);
}

TEST(Document, OldRecordsLeaveLaterFieldsAtTheirDefaults) {
  // Root version 1: only the canvas follows the identity part.
  {
    GDataRoot written;
    // Changes the version stamped into the record but not the set of fields written, so the newer
    // trailing fields have to be cut off by hand.
    written.version.current = 1;
    written.isPlot = 1;
    written.reserved = 8;
    ByteStream s;
    written.Serialize(s);
    s.bytes.resize(s.bytes.size() - 8);  // a version-1 writer stopped after the canvas
    // Stands where isPlot would be in a newer record. A reader that ignored the version would
    // swallow it, and Remaining() would no longer be 4.
    s.WriteInt(kDocumentEndMark);
    ByteStream in(s.bytes);
    GDataRoot read;
    read.Serialize(in);
    EXPECT_EQ(read.version.loaded, 1);
    // The loaded version is kept apart from the current one, so an object read from an old record
    // is still written as version 3.
    EXPECT_EQ(read.version.current, 3);
    EXPECT_EQ(read.isPlot, 0);
    EXPECT_EQ(read.reserved, 4);
    EXPECT_EQ(in.Remaining(), 4u);
  }
  // Layer version 1: no orientation; a rotate layer's value follows the divisions at once.
  {
    GRotateLayer written;
    written.version.current = 1;
    written.value = 33;
    ByteStream s;
    // The qualified call writes the layer part alone, which puts the orientation in the last 4
    // bytes. Those are dropped and the rotate layer's value is appended directly.
    written.GGroupLayer::Serialize(s);
    s.bytes.resize(s.bytes.size() - 4);
    s.WriteDouble(33);
    ByteStream in(s.bytes);
    GRotateLayer read;
    read.orientation = 2;
    read.Serialize(in);
    EXPECT_EQ(read.orientation, 2);
    EXPECT_EQ(read.value, 33);
    EXPECT_EQ(in.Remaining(), 0u);
  }
  // Label version 1: no angle.
  {
    GMemberLabel written;
    written.version.current = 1;
    written.angle = 45;
    ByteStream s;
    written.Serialize(s);
    // The angle is the last field, a double of 8 bytes.
    s.bytes.resize(s.bytes.size() - 8);
    ByteStream in(s.bytes);
    GMemberLabel read;
    read.Serialize(in);
    EXPECT_EQ(read.angle, 0);
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(Document, TheSealCoversOnlyThePrefix) {
  ByteStream base;
  for (size_t i = 0; i < kDigestPrefixLimit + 100; ++i) base.bytes.push_back(uint8_t(i * 31));
  // The stream is taken by value, so the digest is appended to a copy and the caller's bytes stay
  // unsealed.
  auto sealOf = [](ByteStream s) {
    AppendDigest(kDigestKeyText, s);
    return Bytes(s.bytes.end() - 16, s.bytes.end());
  };
  const Bytes seal = sealOf(base);
  EXPECT_EQ(seal, Seal(base.bytes));
  // The first byte, the first one after the envelope and the last one covered. Flipping the lowest
  // bit guarantees a different byte.
  for (size_t at : {size_t(0), size_t(62), kDigestPrefixLimit - 1}) {
    ByteStream changed = base;
    changed.bytes[at] ^= 1;
    EXPECT_NE(sealOf(changed), seal) << at;
  }
  // The first byte beyond the limit and the last of the 100 extra ones: neither may alter the
  // seal.
  for (size_t at : {kDigestPrefixLimit, kDigestPrefixLimit + 99}) {
    ByteStream changed = base;
    changed.bytes[at] ^= 1;
    EXPECT_EQ(sealOf(changed), seal) << at;
  }
  // The key takes part: another key, another seal.
  ByteStream other = base;
  AppendDigest(L"another key", other);
  EXPECT_NE(Bytes(other.bytes.end() - 16, other.bytes.end()), seal);
}

TEST(Document, AnOrdinaryGaugeIsSealedByItsHeadOnly) {
  // One layer of a dozen labels: smaller than most real gauges.
  GDataRoot root;
  root.RebuildNameSet();
  GGroupLayer* layer = root.AddLayer(std::make_unique<GGroupLayer>());
  for (int i = 0; i < 12; ++i) root.AddMember(layer, std::make_unique<GMemberLabel>());
  root.names.clear();
  GaugeDocument doc;
  doc.root = &root;
  auto* first = static_cast<GMemberLabel*>(layer->children.front().get());
  auto* last = static_cast<GMemberLabel*>(layer->children.back().get());
  const Bytes original = Written(doc);
  // The test means something only if the file is longer than the hashed prefix, with the last
  // label beyond it.
  ASSERT_GT(original.size(), kDigestPrefixLimit);
  auto sealOf = [](const Bytes& file) { return Slice(file, file.size() - 16, 16); };

  last->text = L"Changed";
  const Bytes tailChanged = Written(doc);
  EXPECT_EQ(sealOf(tailChanged), sealOf(original));
  EXPECT_EQ(sealOf(tailChanged), Seal(Slice(tailChanged, 0, tailChanged.size() - 16)));
  // Restores the last label, so that the changed first label is the only difference from the
  // original.
  last->text = L"Label";
  first->text = L"Changed";
  EXPECT_NE(sealOf(Written(doc)), sealOf(original));
}

TEST(Document, TheKeyComesFromItsSettingWhenThatHoldsAUsableKey) {
  GaugeDocument doc;
  GDataRoot root;
  doc.root = &root;
  const std::string own(48, 'k');
  struct Case {
    const char* setting;  // null: unset
    std::wstring key;     // the key the seal must use
  };
  // Only the 48-character setting is accepted as a key; unset, short and empty settings fall back
  // to the built-in one.
  const Case cases[] = {
      {nullptr, std::wstring(kDigestKeyText)},
      {own.c_str(), std::wstring(own.begin(), own.end())},
      {"too short", std::wstring(kDigestKeyText)},
      {"", std::wstring(kDigestKeyText)},
  };
  for (const Case& c : cases) {
    if (c.setting) setenv(kDigestKeySetting, c.setting, 1);
    else unsetenv(kDigestKeySetting);
    EXPECT_EQ(DigestKeyText(), c.key) << (c.setting ? c.setting : "unset");
    ByteStream s;
    doc.Write(s);
    ByteStream body;
    // Strips the written seal and seals the same body again with the expected key, so the
    // comparison fails if Write used another key.
    body.bytes.assign(s.bytes.begin(), s.bytes.end() - 16);
    AppendDigest(c.key, body);
    EXPECT_EQ(body.bytes, s.bytes) << (c.setting ? c.setting : "unset");
  }
  // The environment belongs to the whole process, and a key left in it would break later tests
  // that call Seal.
  unsetenv(kDigestKeySetting);
}

// Gives each test a temporary directory and a small document of one layer and one label. The
// document holds a plain pointer to root_, which is declared before it and so outlives it.
class DocumentSave : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep parallel runs apart; leftovers of a run with the same name are
    // removed before the directory is created.
    dir_ = std::filesystem::temp_directory_path() /
           ("dv_doc_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    root_.canvas = Gdiplus::RectF(0, 0, 160, 160);
    root_.RebuildNameSet();
    root_.AddMember(root_.AddLayer(std::make_unique<GGroupLayer>()), std::make_unique<GMemberLabel>());
    root_.names.clear();
    doc_.root = &root_;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Yields an empty string if the file cannot be opened, so a lost file shows up as a mismatch.
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path dir_;
  GDataRoot root_;
  GaugeDocument doc_;
};

TEST_F(DocumentSave, WritesTheDocumentBytes) {
  const auto target = dir_ / "gauge.gauge";
  std::ofstream(target) << "an older, longer document that the save replaces";
  ASSERT_NE(doc_.SaveToFile(target.wstring()), 0);
  const Bytes expected = Written(doc_);
  EXPECT_EQ(Read(target), std::string(expected.begin(), expected.end()));
}

TEST_F(DocumentSave, AFailedSaveSaysSoAndKeepsThePreviousFile) {
  const auto target = dir_ / "kept.gauge";
  const std::string previous = "the previous document";
  std::ofstream(target) << previous;
  const auto folder = dir_ / "a folder";
  std::filesystem::create_directory(folder);
  std::ofstream(folder / "inside") << "x";

  // The cases run in order on the same fixture and their changes persist: the third removes the
  // root, and the fourth has to put it back before it can fail for its own reason.
  struct Case {
    std::string what;
    std::filesystem::path path;
    int error;
    std::function<void()> arrange;
  } cases[] = {
      {"a folder that does not exist", dir_ / "missing" / "g.gauge", ENOENT, [] {}},
      {"a target that is a folder", folder, EISDIR, [] {}},
      {"no root", target, EINVAL, [this] { doc_.root = nullptr; }},
      {"a name that cannot be written as text", target, EILSEQ,
       [this] {
         doc_.root = &root_;
         // A lone surrogate is not a valid character and has no UTF-8 form, hence EILSEQ.
         root_.layers[0]->children[0]->instanceName = std::wstring(L"Bad") + wchar_t(0xD800);
       }},
  };
  for (auto& c : cases) {
    c.arrange();
    // Cleared first, so that an error left by an earlier call cannot pass for the expected one.
    errno = 0;
    EXPECT_EQ(doc_.SaveToFile(c.path.wstring()), 0) << c.what;
    EXPECT_EQ(errno, c.error) << c.what;
    EXPECT_EQ(Read(target), previous) << c.what;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << c.what;
    EXPECT_EQ(Read(folder / "inside"), "x") << c.what;
  }
  // Only the files of the test are there: no temporary file is left behind.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++entries;
  // The kept file and the folder. The iterator does not descend, so the file inside the folder is
  // not counted.
  EXPECT_EQ(entries, 2u);
}

}  // namespace
