/*
 * Checks how the program's arguments are parsed into a record of options or refused with a
 * message. Parse returns either the options or an error, so tests check the result before reading
 * its fields. Defaults that depend on other options are filled in by a separate call afterwards.
 * The remaining tests fix the exact wording of refusals, the range of the seed, the link between
 * screenshots and the window, and the accepted form of the clock time.
 */
#include <gtest/gtest.h>

#include "frontend/CommandLine.h"
#include "frontend/FrameWallClock.h"

TEST(CommandLineTest, ParsesEveryOption) {
  auto cl = CommandLine::Parse({"--headless", "--assets", "a", "--data-dir", "d", "--settings", "s.json", "--lang",
                                "EN", "--open-url", "scalegrove://x", "--frames", "600", "--script", "f.txt", "--seed",
                                "42", "--verbose"});
  ASSERT_TRUE(cl) << cl.error();
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->assets, "a");
  EXPECT_EQ(cl->dataDir, "d");
  EXPECT_EQ(cl->settings, "s.json");
  EXPECT_EQ(cl->lang, "EN");
  EXPECT_EQ(cl->openUrl, "scalegrove://x");
  EXPECT_EQ(cl->frames, 600);
  EXPECT_EQ(cl->script, "f.txt");
  EXPECT_EQ(cl->seed, 42u);
  EXPECT_TRUE(cl->verbose);
}

TEST(CommandLineTest, RefusesBadOptions) {
  // Some entries are wrong only in combination: --headless contradicts --window and also rules out
  // a screenshot, and a screenshot without --frames is refused, though the same option with a
  // frame count is accepted further down.
  const std::vector<std::vector<std::string>> bad = {{"--frames"},
                                                     {"--frames", "-1"},
                                                     {"--frames", "12x"},
                                                     {"--lang", "FR"},
                                                     {"--seed", "abc"},
                                                     {"--what"},
                                                     {"--headless", "--window"},
                                                     {"--screenshot", "a.png"},
                                                     {"--headless", "--screenshot", "a.png", "--frames", "2"},
                                                     {"--screenshot"},
                                                     {"--clock", "2024-04-01 09:00:00"}};
  for (const auto& args : bad) {
    const auto cl = CommandLine::Parse(args);
    EXPECT_FALSE(cl) << args.front();
    EXPECT_FALSE(cl.error().empty());
  }
}

TEST(CommandLineTest, AnUnknownOptionOrAMissingValueIsNamed) {
  EXPECT_EQ(CommandLine::Parse({"--headless", "--what", "x"}).error(), "unknown option --what");
  EXPECT_EQ(CommandLine::Parse({"--lang", "EN", "--frames"}).error(), "missing value for --frames");
  // Unlike in the battle command, --help does not end the reading: the option after it still takes
  // effect.
  EXPECT_TRUE(CommandLine::Parse({"--help", "--verbose"})->verbose);
}

TEST(CommandLineTest, SeedOutOfRangeSaysSo) {
  // The first value is 2 to the power of 32, one past the largest seed. A negative number, or one
  // too long even for 64 bits, is still a whole number and gets the range message, while 1e3 is
  // not taken as one and gets the other.
  const std::pair<const char*, const char*> cases[] = {
      {"4294967296", "--seed 4294967296 is out of range: it takes 0 to 4294967295"},
      {"-1", "--seed -1 is out of range: it takes 0 to 4294967295"},
      {"99999999999999999999", "--seed 99999999999999999999 is out of range: it takes 0 to 4294967295"},
      {"1e3", "--seed takes a whole number from 0 to 4294967295"},
  };
  for (const auto& [value, message] : cases) {
    const auto cl = CommandLine::Parse({"--seed", value});
    EXPECT_FALSE(cl) << value;
    EXPECT_EQ(cl.error(), message);
  }
  EXPECT_EQ(CommandLine::Parse({"--seed", "4294967295"})->seed, 4294967295u);
}

TEST(CommandLineTest, SettingsDefaultIntoTheDataFolder) {
  auto cl = CommandLine::Parse({"--data-dir", "/x/y"});
  // Parsing leaves this default to a separate call, which builds the path from the data folder
  // when --settings was not given.
  cl->ApplyDefaults();
  EXPECT_EQ(cl->settings, "/x/y/settings.json");
}

TEST(CommandLineTest, AScreenshotIsTakenFromTheWindow) {
  auto cl = CommandLine::Parse({"--screenshot", "shot.png", "--frames", "120"});
  ASSERT_TRUE(cl) << cl.error();
  EXPECT_EQ(cl->screenshot, "shot.png");
  // Asking for a screenshot turns the window on without --window.
  EXPECT_TRUE(cl->window);
  EXPECT_FALSE(CommandLine::Parse({})->window);
  EXPECT_TRUE(CommandLine::Parse({"--window"})->window);
}

// The clock takes a UTC time in whole seconds; a date that does not exist or another form is refused.
TEST(CommandLineTest, TheClockIsAUtcTime) {
  // 2024 is a leap year, so 29 February is accepted here, while the same day in 2023 is refused
  // below.
  const auto cl = CommandLine::Parse({"--clock", "2024-02-29T23:59:59Z"});
  ASSERT_TRUE(cl) << cl.error();
  EXPECT_EQ(cl->clock, eng::sys::DateTime(2024, 2, 29, 23, 59, 59, eng::sys::DateTimeKind::Utc));
  // Formatting gives back the text that was parsed, so the two directions agree.
  EXPECT_EQ(FrameWallClock::FormatUtc(*cl->clock), "2024-02-29T23:59:59Z");
  // The other cases are hour 24, a missing Z, a month of one digit, a sign in the year and an
  // offset in place of Z. All get the same message, which shows the expected form.
  for (const char* bad : {"2023-02-29T00:00:00Z", "2024-04-01T24:00:00Z", "2024-04-01T09:00:00", "2024-4-01T09:00:00Z",
                          "-024-04-01T09:00:00Z", "2024-04-01T09:00:00+01"}) {
    EXPECT_EQ(CommandLine::Parse({"--clock", bad}).error(), "--clock takes a UTC time such as 2024-04-01T09:00:00Z")
        << bad;
  }
}
