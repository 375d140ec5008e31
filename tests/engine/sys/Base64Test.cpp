#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/sys/Base64.h"
#include "engine/sys/Guid.h"

namespace {

using eng::sys::Base64;

TEST(Base64Test, KnownTexts) {
  struct Case {
    const char* bytes;
    const char* text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Base64::Encode(std::string(c.bytes)), c.text);
    const auto back = Base64::Decode(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_EQ(std::string(back->begin(), back->end()), c.bytes);
  }
  const std::vector<uint8_t> high = {0xFB, 0xFF, 0xBF};
  EXPECT_EQ(Base64::Encode(high), "+/+/");
  EXPECT_EQ(Base64::Encode(high, Base64::Alphabet::UrlSafe), "-_-_");
  EXPECT_EQ(Base64::Decode("-_-_", Base64::Alphabet::UrlSafe), high);
}

TEST(Base64Test, StrictDecodingRejectsBadInput) {
  for (const char* bad : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm 9", "Zh==", "Zm9=", "Zm8=x==="}) {
    EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
  }
  EXPECT_FALSE(Base64::Decode("-_-_").has_value());                             // URL-safe text, standard alphabet
  EXPECT_FALSE(Base64::Decode("+/+/", Base64::Alphabet::UrlSafe).has_value());  // and the other way
}

TEST(GuidTest, VersionFourTextsAreDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string text = eng::sys::Guid::NewGuid().ToString();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[8], '-');
    EXPECT_EQ(text[13], '-');
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos);
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
