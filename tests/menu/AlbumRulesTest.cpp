// The album's rules without a screen: an episode's replay blocks and a person's help text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/MasterEnum/SystemFlag.h"
#include "masterdata/MasterDataFixture.h"
#include "masterdata/PersonHelp.h"
#include "masterdata/Story.h"
#include "menu/AlbumPersons.h"
#include "menu/AlbumStoryBlocks.h"
#include "savedata/SampleGameFixture.h"
#include "savedata/SystemFlagData.h"

namespace {

using mdtest::json;

// One story row in short form. The parameter is the picture's id when the command is a picture.
struct Line {
  int command;
  int speaker;
  int param;
  std::string text;
};
// What is expected of one block: either a picture's button with its id, or a speaker's text with
// picture 0.
struct Block {
  int picture;
  int speaker;
  std::string text;
};

class AlbumStoryBlocksTest : public mdtest::MasterDataTest {
 protected:
  // Turns the lines into rows of episode 5 behind a row 0, preprocesses the table and copies the
  // resulting blocks into plain structs that the test can compare.
  std::vector<Block> Build(const std::vector<Line>& lines) {
    json rows = json::array({{{"id_", 0},
                              {"value_", 0},
                              {"episode_", 0},
                              {"seqNumber_", 0},
                              {"command_", 0},
                              {"speaker_", 0},
                              {"message_", mdtest::L("", "")},
                              {"numParam_", 0},
                              {"numParam2_", 0},
                              {"effectID_", 0},
                              {"seID_", 0}}});
    for (size_t i = 0; i < lines.size(); ++i) {
      // Row 0 serves as the template, so only the fields that matter here are replaced. Ids start
      // at 1, as row 0 is not listed by Story.
      json row = rows[0];
      row["id_"] = static_cast<int>(i) + 1;
      row["episode_"] = 5;
      row["command_"] = lines[i].command;
      row["speaker_"] = lines[i].speaker;
      row["numParam_"] = lines[i].param;
      // Both languages get the same text, so the result does not depend on the current one.
      row["message_"] = mdtest::L(lines[i].text, lines[i].text);
      rows.push_back(row);
    }
    // Build runs once for each case, so the table of the case before is dropped first.
    MasterData::Story::SetTable(nullptr);
    mdtest::LoadTable<MasterData::Story>(rows);
    MasterData::Story::Preprocess();
    std::vector<Block> blocks;
    for (const auto& b : MISC::BuildAlbumStoryBlocks(MasterData::Story::Select(static_cast<MasterEnum::Episode>(5))))
      blocks.push_back({b.picture, static_cast<int>(b.speaker), b.text});
    return blocks;
  }
};

// Command numbers as stored in the story table. The jump stands for commands that show nothing in
// the album.
constexpr int kMsg = 1;
constexpr int kPicture = 4;
constexpr int kJump = 10;

TEST_F(AlbumStoryBlocksTest, RunsOfOneSpeakerMakeOneBlockAndEachPictureItsButton) {
  struct Case {
    const char* what;
    std::vector<Line> lines;
    std::vector<Block> blocks;
  };
  // The first line of a run is followed by one break and later lines by two, so a, b, c become
  // "a\nb\n\nc\n\n". More than two breaks in a row are cut to two: "c\n" with two more would have
  // three and ends in "c\n\n".
  const std::vector<Case> cases = {
      {"a run, then another speaker",
       {{kMsg, 3, 0, "a"}, {kMsg, 3, 0, "b"}, {kMsg, 3, 0, "c"}, {kMsg, 4, 0, "d"}},
       {{0, 3, "a\nb\n\nc\n\n"}, {0, 4, "d\n"}}},
      {"another speaker between two lines of one",
       {{kMsg, 3, 0, "a"}, {kMsg, 4, 0, "b"}, {kMsg, 3, 0, "c"}},
       {{0, 3, "a\n"}, {0, 4, "b\n"}, {0, 3, "c\n"}}},
      {"pictures and other commands break a run; a picture without an id is left out",
       {{kMsg, 0, 0, "a"}, {kPicture, 0, 0, ""}, {kJump, 0, 0, ""}, {kMsg, 0, 0, "b"}, {kPicture, 0, 7, ""}},
       {{0, 0, "a\n"}, {0, 0, "b\n"}, {7, 0, ""}}},
      {"a message's own breaks kept, no second empty line in a row",
       {{kMsg, 3, 0, "a\n\n\nb"}, {kMsg, 3, 0, "c\n"}},
       {{0, 3, "a\n\nb\nc\n\n"}}},
      {"nothing to show", {{kJump, 0, 0, ""}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Block> got = Build(c.lines);
    // Stops this test on a wrong count, since the loop below indexes the expected blocks by the
    // size of the result.
    ASSERT_EQ(got.size(), c.blocks.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].picture, c.blocks[i].picture) << i;
      EXPECT_EQ(got[i].speaker, c.blocks[i].speaker) << i;
      EXPECT_EQ(got[i].text, c.blocks[i].text) << i;
    }
  }
}

class AlbumPersonHelpTest : public SampleGameFixture {};

TEST_F(AlbumPersonHelpTest, TheWalkStopsAtTheFirstRowWhoseFlagIsNotSet) {
  // Person 16's rows: the game-started flag, then flag 88.
  const auto person = static_cast<MasterEnum::Person>(16);
  const auto& rows = MasterData::PersonHelp::Select(person);
  // Both rows are indexed below, so the test must not go on with fewer.
  ASSERT_EQ(rows.size(), 2u);
  SystemFlagData::Set(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit), false);
  // The second row's flag is set while the first one's is not. A walk that merely skipped unset
  // rows would show the second text here.
  SystemFlagData::Set(88, true);
  EXPECT_EQ(MISC::AlbumPersonHelpText(person), "");
  SystemFlagData::Set(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit), true);
  // With both flags set only the last row reached is shown, and the texts are not joined. Clearing
  // flag 88 brings the first row back.
  EXPECT_EQ(MISC::AlbumPersonHelpText(person), rows[1]->text().current);
  SystemFlagData::Set(88, false);
  EXPECT_EQ(MISC::AlbumPersonHelpText(person), rows[0]->text().current);
}

}  // namespace
