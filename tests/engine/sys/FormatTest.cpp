/*
 * Checks Format's .NET-style composite format strings, mostly through tables of format, value and
 * expected text. Integers, reals, other argument kinds, culture separators and malformed items
 * each have a test. The fixture silences console logging and resets process statics after every
 * test, since the separators and log settings are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/Format.h"

namespace {

using eng::sys::Format;

class FormatTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetConsole(false); }
  void TearDown() override { eng::ResetProcessStatics(); }
};

// The less obvious rows: a comma after the last digit place divides by 1000, so 1234567 becomes
// 1234.567, rounds to 1235 and is grouped as 1,235. A bare percent sign multiplies by 100, a
// quoted one is plain text. In a two-part format zero uses the first part, and the second writes
// its own minus, so -12 gets one sign and not two. With no 0 place in the pattern, zero prints
// nothing.
TEST_F(FormatTest, IntegerFormats) {
  struct Case {
    const char* format;
    int64_t value;
    const char* text;
  } cases[] = {
      {"{0}", -42, "-42"},
      {"{0:D2}", 5, "05"},
      {"{0:D2}", -5, "-05"},
      {"{0:D3}", 1234, "1234"},
      {"{0:#,0}", 1234567, "1,234,567"},
      {"{0:#,0}", 0, "0"},
      {"{0:#,0}", -1000, "-1,000"},
      {"{0:#,0}DP", 12000, "12,000DP"},
      {"{0:000,000,000}", 1234, "000,001,234"},
      {"{0:N0}", 9876543, "9,876,543"},
      {"{0:N}", 12, "12.00"},
      {"{0:F1}", 3, "3.0"},
      {"{0:x2}", 10, "0a"},
      {"{0:X}", 255, "FF"},
      {"({0:+0;-#})", 12, "(+12)"},
      {"({0:+0;-#})", -12, "(-12)"},
      {"({0:+0;-#})", 0, "(+0)"},
      {"{0:0.00}", 7, "7.00"},
      {"{0:#,#}", 0, ""},
      {"{0:0'%'}", 50, "50%"},
      {"{0:0%}", 1, "100%"},
      {"{0:#,0,}K", 1234567, "1,235K"},
      {"[{0,5}|{0,-5}]", 42, "[   42|42   ]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.value), c.text) << c.format << " " << c.value;
}

// Negative values print as two's complement in the argument's own type: an int32_t gives 8 digits
// and an int64_t 16. Widening arguments to 64 bits before formatting would turn the first case
// into 16 digits.
TEST_F(FormatTest, HexUsesTheArgumentsWidth) {
  EXPECT_EQ(Format("{0:X}", int32_t{-1}), "FFFFFFFF");
  EXPECT_EQ(Format("{0:x2}", uint8_t{7}), "07");
  EXPECT_EQ(Format("{0:X}", int64_t{-2}), "FFFFFFFFFFFFFFFE");
  EXPECT_EQ(Format("#{0:x2}{1:x2}{2:x2}{3:x2}", 255, 128, 0, 255), "#ff8000ff");
}

// Plain formatting switches to an exponent for doubles from 1E+15 up and below 0.0001. A value
// that rounds to zero loses its minus, as -0.001 does with two decimals.
TEST_F(FormatTest, RealFormats) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  } cases[] = {
      {"{0}", 0.1, "0.1"},         {"{0}", 1.5e15, "1.5E+15"},  {"{0}", 1e14, "100000000000000"},
      {"{0}", 0.0001, "0.0001"},   {"{0}", 0.00001, "1E-05"},   {"{0}", -2.5, "-2.5"},
      {"{0:F1}", 0.25, "0.3"},                                 // exact tie: away from zero
      {"{0:F1}", -0.25, "-0.3"},   {"{0:F2}", 2.675, "2.67"},  // just below the tie in binary
      {"{0:F0}", 0.5, "1"},        {"{0:F2}", -0.001, "0.00"},  {"{0:N1}", 1234567.89, "1,234,567.9"},
      {"{0:0.0#}", 1.234, "1.23"}, {"{0:0.0#}", 1.2, "1.2"},    {"{0:#,0}", 9999.5, "10,000"},
      {"{0:0.##}", 2.0, "2"},      {"{0:G3}", 3.14159, "3.14"}, {"{0:.00}", 1.5, "1.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.value), c.text) << c.format << " " << c.value;
  // Floats keep their own shortest text. Widened to double first, 0.1f would print as
  // 0.10000000149011612.
  EXPECT_EQ(Format("{0}", 0.1f), "0.1");
  EXPECT_EQ(Format("{0}", 1e7f), "1E+07");
  EXPECT_EQ(Format("{0}", 1234567.0f), "1234567");
  EXPECT_EQ(Format("{0}", 0.1f + 0.2f), "0.3");
  EXPECT_EQ(Format("{0}", 1.0 / 3.0), "0.3333333333333333");
}

TEST_F(FormatTest, OtherArgumentsAndEscapes) {
  const std::optional<std::string> none;
  // Doubled braces stand for one literal brace, so the triple ones are an escaped brace around an
  // ordinary item. An empty optional prints as nothing.
  EXPECT_EQ(Format("{{{0}}} {1} {2} [{3}] {4}", "x", true, 'c', none, std::string("s")), "{x} True c [] s");
  EXPECT_EQ(Format("{1}{0}{1}", 1, 2), "212");
  EXPECT_EQ(Format("{0:yyyy/MM/dd}", eng::sys::DateTime(2024, 5, 1)), "2024/05/01");
  EXPECT_EQ(Format("no items"), "no items");
}

TEST_F(FormatTest, CultureSeparators) {
  // The first string separates groups and the second the decimals. In the format itself the comma
  // and point keep their usual roles.
  eng::sys::SetNumberCulture({".", ","});
  EXPECT_EQ(Format("{0:#,0}", 1234567), "1.234.567");
  EXPECT_EQ(Format("{0:N2}", 1234.5), "1.234,50");
}

// Items that can't be parsed or have no argument stay in the text as written, while an unusable
// number format falls back to the plain value, 1.5. The seven rows give seven logged errors.
TEST_F(FormatTest, BadItemsAreLoggedAndKept) {
  eng::LogCapture capture;
  struct Case {
    const char* format;
    const char* text;
  } cases[] = {
      {"{1}", "{1}"},                                                        // missing argument
      {"{x}", "{x}"},      {"{0", "{0"}, {"a}b", "a}b"}, {"{0:D2}", "1.5"},  // integer format on a real
      {"{0:F999}", "1.5"},                                                   // precision beyond any sensible text
      {"{0:0.0'}", "1.5"},                                                   // unclosed quote
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.format, 1.5), c.text) << c.format;
  EXPECT_EQ(capture.Count(eng::LogLevel::Error), 7);
}

}  // namespace
