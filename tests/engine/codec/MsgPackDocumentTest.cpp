#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/codec/MsgPackDocument.h"
#include "engine/codec/MsgPackWriter.h"

using eng::codec::MsgPackDocument;
using eng::codec::MsgPackError;
using eng::codec::MsgPackLimits;
using eng::codec::MsgPackNode;
using eng::codec::MsgPackWriter;

TEST(MsgPackWriterTest, WritesSmallestForms) {
  MsgPackWriter w;
  w.ArrayHeader(3);
  w.Int(3);
  w.Int(-1);
  w.Int(int64_t{1} << 40);
  EXPECT_EQ(w.bytes(), (std::vector<uint8_t>{0x93, 0x03, 0xff, 0xcf, 0, 0, 0x01, 0, 0, 0, 0, 0}));
}

TEST(MsgPackWriterTest, FloatsAreAlwaysFloat32) {
  const std::pair<float, std::vector<uint8_t>> cases[] = {
      {1.0f, {0xca, 0x3f, 0x80, 0x00, 0x00}},  {0.0f, {0xca, 0x00, 0x00, 0x00, 0x00}},
      {-0.0f, {0xca, 0x80, 0x00, 0x00, 0x00}}, {-2.0f, {0xca, 0xc0, 0x00, 0x00, 0x00}},
      {1.5f, {0xca, 0x3f, 0xc0, 0x00, 0x00}},
  };
  for (const auto& [value, bytes] : cases) {
    MsgPackWriter w;
    w.Float(value);
    EXPECT_EQ(w.bytes(), bytes) << value;
    EXPECT_EQ(MsgPackDocument::Decode(w.bytes()).root().AsReal(), value);
  }
}

TEST(MsgPackDocumentTest, RealsReadFromEveryNumberForm) {
  const std::pair<std::vector<uint8_t>, double> cases[] = {
      {{0x01}, 1.0},                                // integer, as older writers left whole numbers
      {{0xff}, -1.0},                               // negative fixint
      {{0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0}, 1.5},  // float 64
      {{0xca, 0x3f, 0x80, 0x00, 0x00}, 1.0},        // float 32
  };
  for (const auto& [bytes, value] : cases) EXPECT_EQ(MsgPackDocument::Decode(bytes).root().AsReal(), value);
}

TEST(MsgPackDocumentTest, ReadsValuesBack) {
  MsgPackWriter w;
  w.MapHeader(2);
  w.Str("a");
  w.Float(1.5f);
  w.Str("b");
  w.Bin(std::vector<uint8_t>{1, 2});
  const auto doc = MsgPackDocument::Decode(w.bytes());
  const MsgPackNode root = doc.root();
  ASSERT_EQ(root.MapSize(), 2u);
  EXPECT_EQ(root.MapKey(0).AsStr(), "a");
  EXPECT_EQ(root.MapValue(0).AsReal(), 1.5);
  EXPECT_EQ(root.MapValue(1).AsBin().size(), 2u);
  EXPECT_THROW(root.MapValue(0).AsInt(0, 10), MsgPackError);
}

TEST(MsgPackDocumentTest, IntegerRangeIsChecked) {
  MsgPackWriter w;
  w.Int(200);
  const auto doc = MsgPackDocument::Decode(w.bytes());
  EXPECT_EQ(doc.root().AsInt(-128, 255), 200);
  EXPECT_THROW(doc.root().AsInt(-128, 127), MsgPackError);
}

TEST(MsgPackDocumentTest, RefusesBadInputWithoutAllocatingForIt) {
  const std::vector<std::vector<uint8_t>> bad = {
      {},                              // empty
      {0x92, 0x01},                    // truncated array
      {0xc1},                          // never used byte
      {0x01, 0x02},                    // trailing bytes
      {0xdd, 0x7f, 0xff, 0xff, 0xff},  // array header claiming 2^31 elements
      {0xdf, 0x00, 0x10, 0x00, 0x00},  // map header claiming a million entries
      {0xdb, 0xff, 0xff, 0xff, 0xff},  // text claiming 4 GiB
  };
  for (const auto& bytes : bad) {
    EXPECT_THROW(MsgPackDocument::Decode(bytes), MsgPackError) << bytes.size();
  }
}

TEST(MsgPackDocumentTest, RefusesDeepNestingAndLongArrays) {
  std::vector<uint8_t> deep(40, 0x91);
  deep.push_back(0xc0);
  EXPECT_THROW(MsgPackDocument::Decode(deep), MsgPackError);

  MsgPackLimits limits;
  limits.maxArray = 4;
  const std::vector<uint8_t> five = {0x95, 1, 2, 3, 4, 5};
  EXPECT_THROW(MsgPackDocument::Decode(five, limits), MsgPackError);
  limits.maxArray = 5;
  EXPECT_EQ(MsgPackDocument::Decode(five, limits).root().ArraySize(), 5u);
}
