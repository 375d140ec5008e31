// The team screen's rules and the quick match's typed opponent: a dragon stands in one place only,
// the team goes on only when full, and only a nine-digit user id above 0 is a target.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pvp/PvPTeamEdit.h"
#include "pvp/QuickMatchTarget.h"
#include "savedata/DragonData.h"

namespace {

using Info = PvPMember::DragonInfo;
using PvP::PvPSystem;
using PvP::PvPTeamEdit;

std::shared_ptr<Info> Entry() {
  auto entry = std::make_shared<Info>();
  entry->data = std::make_shared<DragonData>();
  return entry;
}

// A picker's entry for the same dragon is a new entry object holding that dragon.
std::shared_ptr<Info> SameDragon(const std::shared_ptr<Info>& entry) {
  auto copy = std::make_shared<Info>();
  copy->data = entry->data;
  return copy;
}

TEST(PvPTeamEditTest, APickedDragonSwapsOrMovesAndTheTeamIsFullOnlyWithThreeEntries) {
  const auto a = Entry(), b = Entry(), c = Entry(), d = Entry();
  {
    PvPSystem::Team team{a, b, c};
    const auto pickedC = SameDragon(c);
    PvPTeamEdit::Place(team, 0, pickedC);  // the third place's dragon into the first: a swap
    EXPECT_EQ(team, (PvPSystem::Team{pickedC, b, a}));
    EXPECT_TRUE(PvPTeamEdit::IsFullySelected(team));
  }
  {
    PvPSystem::Team team{a, b, c};
    const auto pickedB = SameDragon(b);
    PvPTeamEdit::Place(team, 1, pickedB);  // the dragon already there stays
    EXPECT_EQ(team[1], pickedB);
    EXPECT_EQ(team[0], a);
    EXPECT_EQ(team[2], c);
  }
  {
    PvPSystem::Team team{a, nullptr, c};
    EXPECT_FALSE(PvPTeamEdit::IsFullySelected(team));
    PvPTeamEdit::Place(team, 1, SameDragon(a));  // a move: the first place empties
    EXPECT_EQ(team[0], nullptr);
    EXPECT_EQ(team[1]->data, a->data);
    EXPECT_FALSE(PvPTeamEdit::IsFullySelected(team));
    PvPTeamEdit::Place(team, 0, d);  // a dragon outside the team fills the gap
    EXPECT_EQ(team, (PvPSystem::Team{d, team[1], c}));
    EXPECT_TRUE(PvPTeamEdit::IsFullySelected(team));
  }
  EXPECT_FALSE(PvPTeamEdit::IsFullySelected(PvPSystem::Team(3)));
}

TEST(QuickMatchTargetTest, OnlyANineDigitIdAboveZeroIsATarget) {
  const struct {
    const char* text;
    int32_t userId;
  } cases[] = {
      {"1", 1},          {"999999999", 999999999},
      {"000000042", 42}, {"1000000000", 0},
      {"-5", 0},         {"0", 0},
      {"abc", 0},        {"12a", 0},
      {"", 0},           {" ", 0},
      {"1.5", 0},        {"99999999999", 0},  // past 32 bits
  };
  for (const auto& c : cases) EXPECT_EQ(PvP::QuickMatchTarget::Validate(c.text), c.userId) << '"' << c.text << '"';
}

}  // namespace
