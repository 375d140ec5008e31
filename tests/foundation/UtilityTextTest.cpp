/*
 * Checks the text helpers: the rules for names a player may enter, and the formatting and parsing
 * of times, ids, money, colours and bytes. The fixture puts a small English text table over the
 * asset store and loads it, so expected messages and money formats come from that table and not
 * from shipped texts.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/test/EngineTest.h"
#include "foundation/Language.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/Utility.h"

namespace {

class UtilityTextTest : public eng::test::EngineTest {
 protected:
  // The order matters: the engine fixture is set up first, then the table is laid over the store,
  // and Load reads it last.
  void SetUp() override {
    EngineTest::SetUp();
    eng::AssetStore::instance().Overlay("Text/LocalizeText_EN", R"({"$type": "LocalizeText", "_texts": {
      "Common_MoneyUnit": "G", "Common_MoneyFormat": "{0:#,0}G",
      "Garden_Contract_NameLenOver": "Up to {0} wide or {1} narrow letters.",
      "Garden_Contract_NameNGChar": "{0} cannot be used.",
      "Garden_Contract_NameEmpty": "Enter a name."}})");
    LocalizeTextHelper::Load(Language::EN);
  }
};

TEST_F(UtilityTextTest, NameCheckTable) {
  struct Case {
    const char* name;
    Utility::NameCheckResult result;
    const char* ng;
  };
  // Width decides the length: ASCII and half-width katakana count 1, kana count 2, and 16 is the
  // limit, so eight kana fit and nine do not. Four dragons make 16 and the extra letter makes 17.
  // A lone < is accepted, but <b, </, /> and { are refused, and one offending piece is reported
  // even when a name holds several.
  const Case cases[] = {
      {"<b>Ruby</b>", Utility::NameCheckResult::UseNGChara, "<b"},
      {"a<bc", Utility::NameCheckResult::UseNGChara, "<b"},
      {"x</y", Utility::NameCheckResult::UseNGChara, "</"},
      {"a<cdef", Utility::NameCheckResult::OK, ""},
      {"x{y", Utility::NameCheckResult::UseNGChara, "{"},
      {"a/>b}", Utility::NameCheckResult::UseNGChara, "/>"},
      {"abcdefghijklmnop", Utility::NameCheckResult::OK, ""},
      {"abcdefghijklmnopq", Utility::NameCheckResult::LengthOver, ""},
      {"あいうえおかきく", Utility::NameCheckResult::OK, ""},
      {"あいうえおかきくけ", Utility::NameCheckResult::LengthOver, ""},
      {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ", Utility::NameCheckResult::OK, ""},  // half-width katakana count 1
      {"🐉🐉🐉🐉a", Utility::NameCheckResult::LengthOver, ""},     // each surrogate half counts 2
  };
  for (const Case& c : cases) {
    std::string ng;
    EXPECT_EQ(Utility::CheckName(c.name, ng), c.result) << c.name;
    EXPECT_EQ(ng, c.ng) << c.name;
  }
  std::string message, name = "Ru\tby\r\n\x01\x1b\x7f";
  // The check edits the name in place: tabs, line breaks and other control characters are removed
  // before it is judged.
  EXPECT_TRUE(Utility::NameCheck(message, name));
  EXPECT_EQ(name, "Ruby");
  // A dragon's name may not be left empty, not even after the cleaning.
  for (std::string blank : {"", "\t\n", "  ", "\xE3\x80\x80 "}) {
    EXPECT_FALSE(Utility::NameCheckNotBlank(message, blank)) << blank;
    EXPECT_EQ(message, "Enter a name.");
  }
  name = " Ruby ";
  EXPECT_TRUE(Utility::NameCheckNotBlank(message, name));
  // Blanks around a real name are kept; they matter only when nothing else is left.
  EXPECT_EQ(name, " Ruby ");
  name = "abcdefghijklmnopqrstu";
  EXPECT_FALSE(Utility::NameCheck(message, name));
  EXPECT_EQ(message, "Up to 8 wide or 16 narrow letters.");
  name = "{x}";
  EXPECT_FALSE(Utility::NameCheck(message, name));
  // The offending piece goes into the message as plain text, so a brace in it does not upset the
  // {0} format.
  EXPECT_EQ(message, "{ cannot be used.");
}

TEST_F(UtilityTextTest, NumberAndColourTexts) {
  EXPECT_EQ(Utility::MakeTimeStrFromSeconds(125), "2:05");
  // Minutes do not roll over into hours, and the negative time above zero's limit shows as 0:00.
  EXPECT_EQ(Utility::MakeTimeStrFromSeconds(3600), "60:00");
  EXPECT_EQ(Utility::MakeTimeStrFromSeconds(-5), "0:00");
  EXPECT_EQ(Utility::MakePvPUidText(1234), "000,001,234");
  EXPECT_EQ(Utility::MakeDPText(12345), "12,345DP");
  EXPECT_EQ(Utility::MakeMoneyText(1500), "1,500G");
  // Outer spaces, the comma and the unit G from the table are removed before parsing. Text that
  // still is not a number gives 0 and one log line.
  EXPECT_EQ(Utility::ParseMoneyTextToInt(" 1,500G "), 1500);
  EXPECT_EQ(Utility::ParseMoneyTextToInt("12x"), 0);
  EXPECT_EQ(log().Count("MoneyText parse error: 12x"), 1);
  // Each channel is clamped to 0 to 1 and scaled to 255: 0.5 gives 127.5, rounded to 80 in hex,
  // and the alpha of 2 becomes ff.
  EXPECT_EQ(Utility::MakeColorCode({1.f, 0.5f, 0.f, 2.f}), "#ff8000ff");
  const uint8_t bytes[] = {0x0A, 0xFF, 0x10};
  // Bytes are written without a leading zero, so 0x0A is a single A and the text cannot be split
  // back into bytes reliably.
  EXPECT_EQ(Utility::BytesToString(bytes), "AFF10");
}

}  // namespace
