// Record bytes of a default object of every gauge element class here, built field by field, and
// that reading a record back gives an object that writes the same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/element_cap.h"
#include "model/element_columns.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "record_builder.h"

namespace {

using namespace GGauge;
using records::Bytes;

// These helpers append one block and return the same builder, so nested calls write from the
// inside out: Fill(Border(b)) puts the border before the fill. The defaults are the values shared
// by several elements, and the needles pass their own.
Bytes& Border(Bytes& b, uint32_t colour = 0xFF000000u) { return b.i32(1).i32(4).f32(0.1f).i32(colour); }
Bytes& Fill(Bytes& b, int32_t type = 5, uint32_t c1 = 0xFFA9A9A9u, uint32_t c2 = 0xFF000000u) {
  return b.i32(1).i32(0).i32(type).i32(c1).i32(c2).i32(100);
}
Bytes& Mask(Bytes& b) { return b.i32(0).i32(0).rect(0, 0, 100, 100); }
Bytes& Shadow(Bytes& b) { return b.i32(0).f32(0.5f).f32(0.5f).i32(0x80808080u); }

// Both parts are functions, so each use gets a fresh element and fresh expected bytes, and no test
// sees another's changes.
struct RecordCase {
  const char* name;
  std::function<std::unique_ptr<GMember>()> make;
  std::function<Bytes()> expected;
};

template <typename T>
std::unique_ptr<GMember> Make() {
  return std::make_unique<T>();
}

// Shared by the two tests below. The lambdas return by value: their deduced return type drops the
// reference from the builder chain, so the local builder is copied before it goes away.
const RecordCase kCases[] = {
    {"numeric read-out", Make<GMbNumericalLed>,
     [] {
       Bytes b;
       b.member(1529, 1, "DigitalIndicator", 5).i32(6).i32(1).i32(0xFF000000u).i32(0xFFDC143Cu).i32(0xFFE6E6E6u);
       return b.i32(0).i32(4);
     }},
    {"date-time read-out", Make<GMbLedDateTime>,
     [] {
       Bytes b;
       b.member(1549, 1, "DateTime", 5).i32(0xFF000000u).i32(0xFFE6E6E6u).i32(0);
       return b.i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
     }},
    {"cap", Make<GMemberCap>,
     [] {
       Bytes b;
       b.member(1507, 1, "Cap", 5);
       Fill(Border(b)).i32(0);
       Shadow(Mask(b));
       return b.f64(7.5);
     }},
    {"round needle", Make<GMemberNeedleRound>,
     [] {
       Bytes b;
       b.member(1515, 1, "Pointer", 5);
       Fill(Border(b, 0x40000000u), 1, 0xFFFFFFFFu, 0xFFFF0000u).i32(0);
       Shadow(Mask(b));
       return b.f64(10).f64(50).f64(50);
     }},
    {"round marker", Make<GMemberMarkerRound>,
     [] {
       Bytes b;
       b.member(1516, 1, "Pointer", 5);
       Fill(Border(b, 0x40000000u), 1, 0xFFFFFFFFu, 0xFFFF0000u).i32(0);
       Shadow(Mask(b));
       return b.f64(10).f64(10).f64(50);
     }},
    {"bar pointer", Make<GMemberNeedleBarLine>,
     [] {
       Bytes b;
       b.member(1506, 1, "Pointer", 5);
       Shadow(Fill(Border(b)));
       return b.f64(10).f64(0).i32(0).i32(1);
     }},
    {"marker pointer", Make<GMemberNeedleMarkerLine>,
     [] {
       Bytes b;
       b.member(1513, 1, "Pointer", 5);
       Fill(Border(b)).i32(2);
       Shadow(b);
       return b.f64(10).f64(10).f64(0).i32(1);
     }},
    {"thermometer", Make<GMbNeedleThermometer>,
     [] {
       Bytes b;
       b.member(1518, 1, "Pointer", 5);
       // One border followed by two fills of identical default bytes.
       Fill(Fill(Border(b)));
       // offset comes second and the bulb diameter last
       return b.f64(10).f64(0).f64(10).f64(5).i32(1).f64(16);
     }},
    {"glassware", Make<GMbNeedleLabware>,
     [] {
       Bytes b;
       b.member(1550, 1, "Pointer", 5);
       Fill(Fill(Border(b)));
       return b.f64(10).f64(60).f64(10).f64(0).f64(0).i32(0);
     }},
    {"state indicator", Make<GMbIndicatorState>,
     [] {
       Bytes b;
       b.member(1530, 1, "StateIndicator", 5).rect(42, 42, 16, 16).i32(2);
       // The 2 that ends the line above is the state count. Each state then takes 12 bytes, a
       // style and two colours.
       b.i32(2).i32(0xFF7CFC00u).i32(0xFF006400u).i32(2).i32(0xFFA3A3A3u).i32(0xFF3C3C3Cu);
       return b.i32(0).i32(1);
     }},
};

TEST(ElementRecords, DefaultObjectsWriteTheirFieldsInOrder) {
  for (const RecordCase& c : kCases) {
    std::unique_ptr<GMember> element = c.make();
    // Compares whole records, so a field that is missing, added or out of order fails here.
    EXPECT_EQ(records::Write(*element), c.expected().data) << c.name;
  }
}

TEST(ElementRecords, ReadingBackRestoresWhatWasWritten) {
  for (const RecordCase& c : kCases) {
    // Change a field the default does not have, so that reading has something to restore.
    std::unique_ptr<GMember> source = c.make();
    source->value = 42.5;
    source->smoothing = 30;
    const std::vector<uint8_t> bytes = records::Write(*source);
    std::unique_ptr<GMember> target = c.make();
    ByteStream reader = records::Reader(bytes);
    target->Serialize(reader);
    // Nothing may be left over: the reader must consume exactly as many bytes as the writer
    // produced.
    EXPECT_EQ(reader.Remaining(), 0u) << c.name;
    EXPECT_EQ(target->value, 42.5) << c.name;
    // Writing the target again also covers the fields that are not compared one by one.
    EXPECT_EQ(records::Write(*target), bytes) << c.name;
  }
}

TEST(ElementRecords, DateTimeRecordEndsWithTheSixInts) {
  GMbLedDateTime clock;
  clock.SetDateTime(2015, 12, 18, 16, 30, 0);
  const std::vector<uint8_t> bytes = records::Write(clock);
  // Nine integers, 36 bytes: two colours, a zero, then year, month, day, hour, minute and second.
  // They are matched against the end of the record, so the part in front does not matter here.
  Bytes tail;
  tail.i32(0xFF000000u).i32(0xFFE6E6E6u).i32(0).i32(2015).i32(12).i32(18).i32(16).i32(30).i32(0);
  // Must hold before the iterator arithmetic below, which would otherwise step in front of the
  // first byte.
  ASSERT_GE(bytes.size(), tail.data.size());
  EXPECT_TRUE(std::equal(tail.data.begin(), tail.data.end(), bytes.end() - tail.data.size()));
}

TEST(ElementRecords, StateListsAreReplacedOnReadAndACountPastTheDataFails) {
  GMbIndicatorState lamp;
  lamp.ApplyColorPreset(15);  // one grey state
  const std::vector<uint8_t> one = records::Write(lamp);
  GMbIndicatorState target;  // two states before reading
  ByteStream reader = records::Reader(one);
  target.Serialize(reader);
  // Appending to the two default states would give three; one shows that the list is replaced.
  EXPECT_EQ(target.StateCount(), 1);
  EXPECT_EQ(target.lampStyles[0], 3);

  // A count that promises more states than the data holds stops with a read error.
  std::vector<uint8_t> bad = one;
  // Counts back from the end: two trailing integers (8), the single state (12) and the count
  // itself (4), so it starts 24 bytes before the end.
  const size_t countAt = bad.size() - 4 * 2 - 12 - 4;
  // Overwrites the low byte of the count, turning 1 into 200. That many states would need 2400
  // bytes, but only 20 follow.
  bad[countAt] = 200;
  ByteStream badReader = records::Reader(bad);
  GMbIndicatorState broken;
  EXPECT_THROW(broken.Serialize(badReader), ByteStreamError);
}

}  // namespace
