#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/codec/JsonReader.h"

namespace {
using eng::codec::JsonReader;

constexpr JsonReader::Limits kLimits{1000, 8};

std::string Nested(int depth) {
  return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// A refusal names the subject and the cause, never the text; a deep one never builds the document.
TEST(JsonReaderTest, RefusesWhatIsTooLargeTooDeepOrNotJsonByName) {
  struct Case {
    std::string text;
    JsonReader::Limits limits;
    std::string message;
  };
  const Case cases[] = {
      {"{\"secret\": \"k\",\n \"x\" 1}", kLimits, "the file is not valid JSON at line 2, column 6"},
      {"{\"secret\": \"k\"", kLimits, "the file is not valid JSON at line 1"},
      {"{\"secret\": 1e400}", kLimits, "the file holds a number out of range"},
      {Nested(9), kLimits, "the file is nested deeper than 8 levels"},
      {Nested(150000), {1u << 20, 64}, "the file is nested deeper than 64 levels"},
      {"[" + std::string(1000, ' ') + "]", kLimits, "the file is larger than 1000 bytes"},
  };
  for (const Case& c : cases) {
    const auto doc = JsonReader::Parse(c.text, "the file", c.limits);
    ASSERT_FALSE(doc) << c.message;
    EXPECT_TRUE(doc.error().starts_with(c.message)) << doc.error();
    EXPECT_EQ(doc.error().find("secret"), std::string::npos);
  }
}

TEST(JsonReaderTest, ReadsADocumentWithinItsLimitsAndComments) {
  const auto doc = JsonReader::Parse("// a note\n{\"a\": " + Nested(7) + ", \"b\": 2 /* two */}", "the file", kLimits);
  ASSERT_TRUE(doc) << doc.error();
  EXPECT_EQ((*doc)["b"], 2);
}
}  // namespace
