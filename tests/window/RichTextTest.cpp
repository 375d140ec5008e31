/*
 * Checks how RichText::Parse turns tagged UTF-8 text into a list of coloured glyphs, with a limit
 * of -1 to take the whole text. The tests compare the characters through Chars and the colours by
 * index. One output vector serves call after call, so the checks also need Parse to replace what
 * it held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/window/RichText.h"

namespace {

std::u32string Chars(const std::vector<RichGlyph>& glyphs) {
  std::u32string s;
  for (const RichGlyph& g : glyphs) s += g.codePoint;
  return s;
}

}  // namespace

TEST(RichTextTest, ColourCodesColourTheirCharactersAndNest) {
  std::vector<RichGlyph> out;
  const eng::Color white = eng::Color::white();
  RichText::Parse("a<color=#FF0000>b<color=#00FF0080>竜</color>c</color>d", white, -1, out);
  ASSERT_EQ(Chars(out), U"ab竜cd");
  EXPECT_EQ(out[0].color, white);
  EXPECT_EQ(out[1].color, (eng::Color{1.f, 0.f, 0.f, 1.f}));
  EXPECT_FLOAT_EQ(out[2].color.g, 1.f);
  // The last two digits are alpha: hex 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(out[2].color.a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(out[3].color, out[1].color);
  EXPECT_EQ(out[4].color, white);
}

TEST(RichTextTest, ColourNamesColourTheirCharacters) {
  std::vector<RichGlyph> out;
  RichText::Parse("<color=yellow>15</color> <color=red>x</color>", eng::Color::white(), -1, out);
  ASSERT_EQ(Chars(out), U"15 x");
  EXPECT_EQ(out[0].color, (eng::Color{1.f, 0.922f, 0.016f, 1.f}));
  // Index 2 is the space between the tags, back in the base colour.
  EXPECT_EQ(out[2].color, eng::Color::white());
  EXPECT_EQ(out[3].color, (eng::Color{1.f, 0.f, 0.f, 1.f}));
}

TEST(RichTextTest, TagsThatDoNotParseShowAsTheyStandAndTheTypewriterCutsCharacters) {
  std::vector<RichGlyph> out;
  // In turn: unknown name, five digits, a digit that is not hex, a close without an open, no
  // closing bracket, no size, and a size with a letter.
  const char* shown[] = {"<color=reddish>x", "<color=#12345>x", "<color=#GG0000>x", "</color>x",
                         "<color=#FF0000x",  "<size=>x",        "<size=3a>x"};
  for (const char* text : shown) {
    RichText::Parse(text, eng::Color::white(), -1, out);
    std::u32string expected;
    // Widening byte by byte works because these samples are plain ASCII.
    for (const char* p = text; *p; ++p) expected += static_cast<char32_t>(*p);
    EXPECT_EQ(Chars(out), expected) << text;
  }
  // The limit counts characters shown, not bytes or tags: each of these letters takes three bytes.
  RichText::Parse("<color=#FF0000>ドラゴン</color>", eng::Color::white(), 2, out);
  EXPECT_EQ(Chars(out), U"ドラ");
  RichText::Parse("<size=30>TOTAL</size>\n-250", eng::Color::white(), -1, out);
  EXPECT_EQ(Chars(out), U"TOTAL\n-250");
  // Byte FF cannot occur in UTF-8, so it shows as the replacement character.
  RichText::Parse("ab\xff", eng::Color::white(), -1, out);
  EXPECT_EQ(Chars(out), U"ab\uFFFD");
}
