#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

namespace {

constexpr MsgPackLimits kSmall = {.maxBytes = 48,
                                  .maxArray = 4,
                                  .maxMap = 3,
                                  .maxStr = 8,
                                  .maxBin = 6,
                                  .maxDepth = 3,
                                  .maxElements = 12,
                                  .maxPayload = 14};

// n values spread over four arrays of at most four, so that no single array is too long.
void InFourArrays(MsgPackWriter& w, uint32_t n, void (*value)(MsgPackWriter&)) {
  w.ArrayHeader(4);
  for (uint32_t i = 0; i < 4; ++i) {
    const uint32_t here = n > 4 * i ? std::min(4u, n - 4 * i) : 0;
    w.ArrayHeader(here);
    for (uint32_t j = 0; j < here; ++j) value(w);
  }
}

// Documents that grow with n past one limit each.
struct Growing {
  const char* limit;
  void (*write)(MsgPackWriter& w, uint32_t n);
};

const Growing kGrowing[] = {
    {"maxStr", [](MsgPackWriter& w, uint32_t n) { w.Str(std::string(n, 'a')); }},
    {"maxBin", [](MsgPackWriter& w, uint32_t n) { w.Bin(std::vector<uint8_t>(n, 7)); }},
    {"maxArray",
     [](MsgPackWriter& w, uint32_t n) {
       w.ArrayHeader(n);
       for (uint32_t i = 0; i < n; ++i) w.Nil();
     }},
    {"maxMap",
     [](MsgPackWriter& w, uint32_t n) {
       w.MapHeader(n);
       for (uint32_t i = 0; i < n; ++i) {
         w.Int(i);
         w.Bool(true);
       }
     }},
    {"maxDepth",
     [](MsgPackWriter& w, uint32_t n) {
       for (uint32_t i = 0; i < n; ++i) w.ArrayHeader(i + 1 < n ? 1 : 0);
     }},
    {"maxElements", [](MsgPackWriter& w, uint32_t n) { InFourArrays(w, n, [](MsgPackWriter& x) { x.Nil(); }); }},
    {"maxPayload",
     [](MsgPackWriter& w, uint32_t n) {
       w.ArrayHeader(n);
       for (uint32_t i = 0; i < n; ++i) w.Str("abcde");
     }},
    {"maxBytes",
     [](MsgPackWriter& w, uint32_t n) { InFourArrays(w, n, [](MsgPackWriter& x) { x.Int(int64_t{1} << 40); }); }},
    {"one key as text",
     [](MsgPackWriter& w, uint32_t n) {
       w.MapHeader(1);
       w.Raw(MsgPackWriter::EncodeStr(std::string(n, 'k')));
       w.Nil();
     }},
};

}  // namespace

// The writer refuses a document exactly when the reader with the same limits would (the writer may
// stop earlier only for a raw key, whose header it counts as text).
TEST(MsgPackWriterTest, WithLimitsWritesOnlyWhatTheReaderTakes) {
  for (const Growing& g : kGrowing) {
    bool refusedOnce = false;
    for (uint32_t n = 0; n <= 20; ++n) {
      SCOPED_TRACE(std::string(g.limit) + " n=" + std::to_string(n));
      MsgPackWriter plain;
      g.write(plain, n);
      bool readerTakes = true;
      try {
        MsgPackDocument::Decode(plain.bytes(), kSmall);
      } catch (const MsgPackError&) {
        readerTakes = false;
      }
      bool writerTakes = true;
      try {
        MsgPackWriter limited(kSmall);
        g.write(limited, n);
        EXPECT_EQ(limited.Take(), plain.bytes());
      } catch (const MsgPackError&) {
        writerTakes = false;
      }
      if (writerTakes) {
        EXPECT_TRUE(readerTakes);
      } else if (std::string_view(g.limit) != "one key as text") {
        EXPECT_FALSE(readerTakes);
      }
      refusedOnce = refusedOnce || !writerTakes;
    }
    EXPECT_TRUE(refusedOnce) << g.limit;
  }
}

TEST(MsgPackWriterTest, WithLimitsRefusesWhatIsNotOneWholeDocument) {
  MsgPackWriter open(kSmall);
  open.ArrayHeader(2);
  open.Nil();
  EXPECT_THROW(open.Take(), MsgPackError);
  MsgPackWriter two(kSmall);
  two.Nil();
  EXPECT_THROW(two.Nil(), MsgPackError);
}

TEST(MsgPackWriterTest, IllFormedUtf8IsWrittenAsReplacementCharacters) {
  const std::string bad =
      "a\xff"
      "b\xc3";
  MsgPackWriter limited(kSmall);
  limited.Str(bad);
  const auto bytes = limited.Take();
  EXPECT_EQ(MsgPackDocument::Decode(bytes, kSmall).root().AsStr(),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");

  MsgPackWriter plain;
  plain.Str(bad);
  EXPECT_THROW(MsgPackDocument::Decode(plain.bytes(), kSmall), MsgPackError);
}

TEST(MsgPackDocumentTest, ReadersBuildWithinTheDocumentsBudget) {
  MsgPackLimits limits;
  limits.maxBuilt = 100;
  MsgPackWriter w;
  w.ArrayHeader(1);
  w.Nil();
  const auto doc = MsgPackDocument::Decode(w.bytes(), limits);
  doc.root().Build(60);
  doc.root().ArrayAt(0).Build(40);  // every node of the document draws on the same budget
  EXPECT_THROW(doc.root().Build(1), MsgPackError);
}
