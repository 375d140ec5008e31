#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sys/BinaryIO.h"

namespace {

using eng::sys::BinaryReader;
using eng::sys::BinaryWriter;

TEST(BinaryIOTest, KnownBytesAndRoundTrip) {
  BinaryWriter w;
  w.WriteInt32(1);
  w.WriteInt16(-2);
  w.WriteSingle(1.5f);
  w.WriteString("ab");
  w.Write7BitEncodedInt(300);
  w.WriteInt64(-1);
  w.WriteBoolean(true);
  w.WriteDouble(0.25);
  const std::vector<uint8_t> expected = {1,    0,   0,    0,    0xFE, 0xFF, 0,    0,    0xC0, 0x3F, 2,
                                         'a',  'b', 0xAC, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 1,   0,    0,    0,    0,    0,    0,    0xD0, 0x3F};
  EXPECT_EQ(w.bytes(), expected);

  BinaryReader r(w.bytes());
  EXPECT_EQ(r.ReadInt32(), 1);
  EXPECT_EQ(r.ReadInt16(), -2);
  EXPECT_EQ(r.ReadSingle(), 1.5f);
  EXPECT_EQ(r.ReadString(), "ab");
  EXPECT_EQ(r.Read7BitEncodedInt(), 300);
  EXPECT_EQ(r.ReadInt64(), -1);
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_EQ(r.ReadDouble(), 0.25);
  EXPECT_FALSE(r.failed());
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(BinaryIOTest, LongStringPrefixAndNegativePrefix) {
  BinaryWriter w;
  w.WriteString(std::string(200, 'x'));
  EXPECT_EQ(w.bytes()[0], 0xC8);
  EXPECT_EQ(w.bytes()[1], 0x01);
  BinaryReader r(w.bytes());
  EXPECT_EQ(r.ReadString().size(), 200u);
  BinaryWriter n;
  n.Write7BitEncodedInt(-1);
  EXPECT_EQ(n.bytes(), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
}

TEST(BinaryIOTest, BadInputFailsWithoutReadingPastTheEnd) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int what;  // 0 int32, 1 string, 2 7-bit int, 3 bytes by int32 count
  } cases[] = {
      {"short int", {1, 2, 3}, 0},
      {"string longer than data", {5, 'a', 'b'}, 1},
      {"negative string length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}, 1},
      {"six-byte prefix", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, 2},
      {"fifth byte too large", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 2},
      {"unterminated prefix", {0x80, 0x80}, 2},
      {"negative byte count", {0xFF, 0xFF, 0xFF, 0xFF, 1, 2}, 3},
      {"byte count beyond data", {9, 0, 0, 0, 1, 2}, 3},
  };
  for (const Case& c : cases) {
    BinaryReader r(c.bytes);
    switch (c.what) {
      case 0: EXPECT_EQ(r.ReadInt32(), 0); break;
      case 1: EXPECT_EQ(r.ReadString(), ""); break;
      case 2: EXPECT_EQ(r.Read7BitEncodedInt(), 0); break;
      case 3: EXPECT_TRUE(r.ReadBytes(r.ReadInt32()).empty()); break;
    }
    EXPECT_TRUE(r.failed()) << c.name;
    EXPECT_EQ(r.ReadByte(), 0) << c.name;  // failure sticks
  }
}

TEST(BinaryIOTest, IllFormedStringIsRepaired) {
  const std::vector<uint8_t> bytes = {2, 0xC3, 'x'};
  BinaryReader r(bytes);
  EXPECT_EQ(r.ReadString(), "\xEF\xBF\xBDx");
  EXPECT_FALSE(r.failed());
}

}  // namespace
