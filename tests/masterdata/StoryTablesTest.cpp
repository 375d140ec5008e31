/*
 * Checks the tables behind the story: episodes linked to their neighbours, story lines by episode,
 * poses mapped to animation names, help lines by person, and the numbers of the system flags. The
 * table tests load a few json rows, run the type's Preprocess and only then read, because
 * Preprocess builds the lists and links. Lists keep the order of the table's rows. The flag test
 * works on enum constants alone and needs no fixture.
 */
#include "MasterDataFixture.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "masterdata/Episode.h"
#include "masterdata/PersonHelp.h"
#include "masterdata/SetCharaAnim.h"
#include "masterdata/Story.h"

namespace {
using namespace mdtest;
using MasterData::Episode;
using MasterData::PersonHelp;
using MasterData::SetCharaAnim;
using MasterData::Story;

json EpisodeRow(int id, int event) {
  return {{"id_", id},  {"value_", 0},    {"event_", event}, {"dispTitle_", false},
          {"cond_", 0}, {"numParam_", 0}, {"numParam2_", 0}, {"numParam3_", 0}};
}

// The fixed value 7, command 10 and parameter 40 are there to be found again in the printed line
// of the log test.
json StoryRow(int id, int episode, int seq) {
  return {{"id_", id},     {"value_", 7},           {"episode_", episode}, {"seqNumber_", seq}, {"command_", 10},
          {"speaker_", 0}, {"message_", L("", "")}, {"numParam_", 40},     {"numParam2_", 0},   {"effectID_", 0},
          {"seID_", 0}};
}

class StoryTablesTest : public MasterDataTest {};

TEST_F(StoryTablesTest, EpisodesChainWithinTheirEventInTableOrder) {
  // Row 1 of event 1 stands between rows 101 and 102 of event 2. Linking plain neighbours would
  // tie 101 to 1, so the chain has to go by event.
  LoadTable<Episode>(json::array({EpisodeRow(0, 1), EpisodeRow(100, 2), EpisodeRow(101, 2), EpisodeRow(1, 1),
                                  EpisodeRow(102, 2), EpisodeRow(260, 10)}));
  // The second pass runs Preprocess on rows that already carry their links, and must end with the
  // same result.
  for (int pass = 0; pass < 2; ++pass) {
    Episode::Preprocess();
    auto e = [](int id) { return Episode::Select(MasterEnum::Episode(id)); };
    EXPECT_EQ(e(100)->prevEpisode(), MasterEnum::Episode::None);
    EXPECT_EQ(e(100)->nextEpisode(), MasterEnum::Episode(101));
    EXPECT_EQ(e(101)->prevEpisode(), MasterEnum::Episode(100));
    EXPECT_EQ(e(101)->nextEpisode(), MasterEnum::Episode(102));
    EXPECT_EQ(e(102)->prevEpisode(), MasterEnum::Episode(101));
    // The chain ends with its event: 260 is the next row in the table but belongs to event 10.
    EXPECT_EQ(e(102)->nextEpisode(), MasterEnum::Episode::None);
    EXPECT_EQ(e(260)->prevEpisode(), MasterEnum::Episode::None);
    EXPECT_EQ(e(260)->nextEpisode(), MasterEnum::Episode::None);
    // The None row is no episode of its event.
    ASSERT_EQ(Episode::Select(MasterEnum::Event(1)).size(), 1u);
    EXPECT_EQ(e(1)->prevEpisode(), MasterEnum::Episode::None);
    // Still 3 on the second pass, where a list that was extended instead of rebuilt would hold 6.
    EXPECT_EQ(Episode::Select(MasterEnum::Event(2)).size(), 3u);
  }
  // An event without episodes gives an empty list, so callers can loop over it without a test.
  EXPECT_TRUE(Episode::Select(MasterEnum::Event(3)).empty());
}

TEST_F(StoryTablesTest, LinesListByEpisodeInTableOrderAndPrintForTheLog) {
  // Row 102 with sequence number 30 stands before row 101 with 10, so sorting by id or by sequence
  // number would both turn the expected order round. Row 0 carries episode 1 too, yet is left out
  // of the list.
  LoadTable<Story>(json::array({StoryRow(0, 1, 0), StoryRow(102, 1, 30), StoryRow(101, 1, 10), StoryRow(201, 2, 1)}));
  Story::Preprocess();
  const auto& lines = Story::Select(MasterEnum::Episode(1));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->seqNumber(), 30);
  EXPECT_EQ(lines[1]->seqNumber(), 10);
  EXPECT_TRUE(Story::Select(MasterEnum::Episode(3)).empty());
  // The id is printed with six digits and the row's value in brackets, and command 10 by its enum
  // name.
  EXPECT_EQ(lines[0]->ToString(), "id:Story_000102(7), epi:1, seq:30, cmd:StoryCmd_JumpSeqNum, para:40");
}

TEST_F(StoryTablesTest, PosesComeFromTheFirstThreeRowsByPosition) {
  // Row 0 is a real pose in this table, unlike in the episode and story tables. The animation ids
  // 13, 15 and 14 are out of order, so each pose must follow its own row.
  LoadTable<SetCharaAnim>(json::array({{{"id_", 0}, {"value_", 0}, {"spaAnimID_", 13}},
                                       {{"id_", 1}, {"value_", 0}, {"spaAnimID_", 15}},
                                       {{"id_", 2}, {"value_", 0}, {"spaAnimID_", 14}}}));
  SetCharaAnim::Preprocess();
  EXPECT_EQ(SetCharaAnim::GetAnimationName(MasterEnum::SetCharaAnim::Stand), SpriteAnim::AnimationName::Garden_Idle);
  EXPECT_EQ(SetCharaAnim::GetAnimationName(MasterEnum::SetCharaAnim::Sit), SpriteAnim::AnimationName::Garden_Sleep);
  EXPECT_EQ(SetCharaAnim::GetAnimationName(MasterEnum::SetCharaAnim::Sit2), SpriteAnim::AnimationName::Garden_Yawn);
  eng::LogCapture log;
  // A number past the three poses gives MaxNum and one warning, so callers must be ready for
  // MaxNum.
  EXPECT_EQ(SetCharaAnim::GetAnimationName(MasterEnum::SetCharaAnim(3)), SpriteAnim::AnimationName::MaxNum);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

TEST_F(StoryTablesTest, AShortPoseTableLeavesTheMissingPosesAtNoneWithAWarning) {
  LoadTable<SetCharaAnim>(json::array({{{"id_", 0}, {"value_", 0}, {"spaAnimID_", 13}}}));
  // The capture starts before Preprocess because the warnings come from there, one for each of the
  // two missing rows.
  eng::LogCapture log;
  SetCharaAnim::Preprocess();
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
  EXPECT_EQ(SetCharaAnim::GetAnimationName(MasterEnum::SetCharaAnim::Stand), SpriteAnim::AnimationName::Garden_Idle);
  // A pose whose row is missing answers MaxNum, the same as a pose number out of range.
  EXPECT_EQ(SetCharaAnim::GetAnimationName(MasterEnum::SetCharaAnim::Sit2), SpriteAnim::AnimationName::MaxNum);
}

TEST_F(StoryTablesTest, HelpLinesListByPerson) {
  auto help = [](int id, int person, int flag) {
    return json{{"id_", id},        {"value_", 0},      {"person_", person},
                {"sysFlag_", flag}, {"releaseVer_", 1}, {"text_", L("", "")}};
  };
  // Rows 0, 1 and 3 name person 3, but row 0 is skipped, which leaves two.
  LoadTable<PersonHelp>(json::array({help(0, 3, 0), help(1, 3, 0), help(2, 4, 5), help(3, 3, 324)}));
  PersonHelp::Preprocess();
  const auto& sunny = PersonHelp::Select(MasterEnum::Person(3));
  ASSERT_EQ(sunny.size(), 2u);
  // The table holds flags as plain numbers. Episode 1 has flag 224, so 324 is 100 further on,
  // episode 101.
  EXPECT_EQ(sunny[1]->sysFlag(), MasterEnum::SystemFlag::SystemFlag_Episode101);
  EXPECT_TRUE(PersonHelp::Select(MasterEnum::Person(9)).empty());
}

// Event n is flag 63 + n, tutorial n is 191 + n and episode n is 223 + n, as in 223 + 710 = 933.
// Tables and flag calls use these numbers directly, so an entry inserted in the middle of the enum
// would shift the later flags and make existing rows point at the wrong ones.
TEST(SystemFlagTest, FlagsNumberEventsTutorialsAndEpisodesFromTheirBlocks) {
  using F = MasterEnum::SystemFlag;
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_GameInit), 0);
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_TreasureLot), 2);
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_063), 63);
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_Event13), 76);
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_Event128), 191);
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_Tutorial01), 192);
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_Tutorial32), 223);
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_Episode01), 224);
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_Episode710), 933);
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_Episode895), 1118);
  EXPECT_EQ(static_cast<int32_t>(F::SystemFlag_End), 1119);
  EXPECT_EQ(static_cast<int32_t>(F::MaxNum), 1120);
}

}  // namespace
