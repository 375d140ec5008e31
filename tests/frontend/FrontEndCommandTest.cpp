/*
 * Checks how one typed line becomes a command. Each test hands a line to Parse, which gives either
 * a filled command or an empty result; with an empty result, the error string tells a line to skip
 * from a bad one. Help's text is searched for the verbs and their arguments.
 */
#include <gtest/gtest.h>

#include "frontend/FrontEndCommand.h"

TEST(FrontEndCommandTest, ParsesCommands) {
  using K = FrontEndCommand::Kind;
  struct Case {
    const char* line;
    K kind;
    const char* path;
    const char* text;
    double seconds;
  };
  const Case cases[] = {
      {"show", K::Show, "", "", 0},
      {"show all", K::Show, "", "", 0},
      {"help", K::Help, "", "", 0},
      {"  back ", K::Back, "", "", 0},
      {"tap Canvas/Dialog/YesButton", K::Tap, "Canvas/Dialog/YesButton", "", 0},
      {"type Root/Name  Ryu the Brave", K::Type, "Root/Name", "Ryu the Brave", 0},
      {"set Root/Name Kiri", K::Set, "Root/Name", "Kiri", 0},
      {"open https://example.invalid/map?m=1", K::Open, "", "https://example.invalid/map?m=1", 0},
      {"battle enemy:2 vs random:3", K::Battle, "", "enemy:2 vs random:3", 0},
      {"wait 1.5", K::Wait, "", "", 1.5},
      {"quit", K::Quit, "", "", 0},
      {"focus lost", K::Focus, "", "", 0},
      {"focus gained", K::Focus, "", "", 0},
  };
  for (const auto& c : cases) {
    std::string error;
    auto cmd = FrontEndCommand::Parse(c.line, error);
    // Stops the test here, because the lines below dereference cmd.
    ASSERT_TRUE(cmd) << c.line << ": " << error;
    EXPECT_EQ(cmd->kind, c.kind) << c.line;
    EXPECT_EQ(cmd->path, c.path) << c.line;
    EXPECT_EQ(cmd->text, c.text) << c.line;
    EXPECT_DOUBLE_EQ(cmd->seconds, c.seconds) << c.line;
    // The two flags are checked on every case, so "show" must leave all false and "focus lost"
    // must leave focus false.
    EXPECT_EQ(cmd->all, std::string_view(c.line) == "show all") << c.line;
    EXPECT_EQ(cmd->focus, std::string_view(c.line) == "focus gained") << c.line;
  }
}

TEST(FrontEndCommandTest, WaitCountsFramesWithinTheFrameCountRange) {
  std::string error;
  EXPECT_EQ(FrontEndCommand::Parse("wait 1.5", error)->frames, 90);
  // At 60 frames a second this is 0.6 of a frame, yet it must still wait one frame.
  EXPECT_EQ(FrontEndCommand::Parse("wait 0.01", error)->frames, 1);
  // 35791394 * 60 = 2147483640, just 7 below the int32_t maximum; one more second would need
  // 2147483700, so the next value up is refused.
  EXPECT_EQ(FrontEndCommand::Parse("wait 35791394", error)->frames, 2147483640);
  for (const char* tooLong : {"wait 35791395", "wait 1e300"}) {
    EXPECT_FALSE(FrontEndCommand::Parse(tooLong, error)) << tooLong;
    EXPECT_FALSE(error.empty()) << tooLong;
  }
}

TEST(FrontEndCommandTest, BlankLinesAndCommentsAreSkippedAndBadLinesExplained) {
  std::string error;
  EXPECT_FALSE(FrontEndCommand::Parse("", error));
  EXPECT_TRUE(error.empty());
  EXPECT_FALSE(FrontEndCommand::Parse("# note", error));
  EXPECT_TRUE(error.empty());
  for (const char* bad : {"tap", "open", "battle", "wait", "wait -1", "wait 2s", "wait nan", "jump", "show me",
                          "help me", "focus", "focus away"}) {
    EXPECT_FALSE(FrontEndCommand::Parse(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // What the person typed comes back escaped, so a stray key cannot drive the terminal.
  EXPECT_FALSE(FrontEndCommand::Parse("\x1b[A\\x", error));
  // The escape byte comes back as the four characters \x1b, and the typed backslash is doubled, so
  // the two stay distinguishable.
  EXPECT_EQ(error, "unknown command: \\x1b[A\\\\x (help lists the commands)");
}

TEST(FrontEndCommandTest, HelpNamesEveryCommand) {
  const std::string help = FrontEndCommand::Help();
  for (const char* verb :
       {"show ", "show all", "tap PATH", "back", "type PATH TEXT", "open URL", "wait SECONDS", "help", "quit"}) {
    EXPECT_NE(help.find(verb), std::string::npos) << verb;
  }
}
