/*
 * Checks that StripMarkup drops known rich-text tags but keeps comparison signs, an unknown tag
 * such as colour and a tag that is never closed.
 */
#include <gtest/gtest.h>

#include <utility>

#include "frontend/ShownText.h"

namespace {
TEST(ShownTextTest, RichTextTagsGoAndTheTextsOwnAnglesStay) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff0000>Ember</color> Drake", "Ember Drake"},
      {"<b>bold</b> <i>it</i> <size=20>big</size>", "bold it big"},
      {"3 < 5 and 7 > 2", "3 < 5 and 7 > 2"},
      {"<colour>x</colour>", "<colour>x</colour>"},
      {"cut <color=red", "cut <color=red"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(StripMarkup(text), shown) << text;
}
}  // namespace
