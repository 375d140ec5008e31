/*
 * Checks conversion between UTF-8 and UTF-16, the replacement of malformed input, and strict
 * integer parsing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sys/Parse.h"
#include "engine/sys/Utf.h"

namespace {

using eng::sys::Utf;

TEST(UtfTest, RoundTripsAndLengths) {
  const std::string text = "A\xC3\xA9\xE3\x81\x82\xF0\x9F\x90\x89";  // A, e-acute, hiragana a, dragon
  const std::u16string wide = Utf::Utf8ToUtf16(text);
  // The dragon, U+1F409, lies above U+FFFF and needs the pair D83D DC09, so four code points make
  // five UTF-16 units.
  EXPECT_EQ(wide, (std::u16string{u'A', u'\u00E9', u'\u3042', 0xD83D, 0xDC09}));
  EXPECT_EQ(Utf::Utf16Length(text), 5u);
  EXPECT_EQ(Utf::Utf16ToUtf8(wide), text);
  EXPECT_EQ(Utf::DecodeUtf8(text).size(), 4u);
  EXPECT_TRUE(Utf::IsValidUtf8(text));
}

TEST(UtfTest, InvalidInputBecomesReplacementCharacters) {
  const std::string fffd = "\xEF\xBF\xBD";
  // A valid but cut-off prefix gives one replacement character; where the second byte already
  // rules the sequence out, every byte gives its own. The first literal is split because b would
  // otherwise be read as part of the hex escape.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a\x80"
       "b",
       "a" + fffd + "b"},  // stray continuation byte
      {"\xC3", fffd},      // truncated at the end
      {"\xE3\x81"
       "x",
       fffd + "x"},                                     // truncated prefix counts once
      {"\xC0\xAF", fffd + fffd},                        // overlong form
      {"\xED\xA0\x80", fffd + fffd + fffd},             // encoded surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Utf::IsValidUtf8(c.in));
    EXPECT_EQ(Utf::ToValidUtf8(c.in), c.out);
    EXPECT_EQ(Utf::Utf16ToUtf8(Utf::Utf8ToUtf16(c.in)), c.out);
  }
  EXPECT_EQ(Utf::Utf16ToUtf8(std::u16string{0xD800, u'x'}), fffd + "x");  // lone surrogate
}

// Surrounding white space and a single sign are accepted. Overflow, inner spaces, trailing letters
// and a lone sign give no value; 2147483648 is one past the int32 maximum.
TEST(UtfTest, IntegerParse) {
  EXPECT_EQ(eng::sys::Parse::Int32(" 42\t"), 42);
  EXPECT_EQ(eng::sys::Parse::Int32("+7"), 7);
  EXPECT_EQ(eng::sys::Parse::Int32("-2147483648"), INT32_MIN);
  for (const char* bad : {"", " ", "2147483648", "1x", "--1", "1 2", "0x10", "+"}) {
    EXPECT_FALSE(eng::sys::Parse::Int32(bad).has_value()) << bad;
  }
  EXPECT_EQ(eng::sys::Parse::Int64("-9223372036854775808"), INT64_MIN);
}

}  // namespace
