// The dragon picker and the dragon status window: opened on a team as the PvP team screen opens them,
// and through the memory battle's choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PickerFixture.h"
#include "app/AppCoroutine.h"
#include "app/UIDragonSelect.h"
#include "app/UIDragonStatus.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "masterdata/DragonRace.h"
#include "story/view/EventStage.h"
#include "ui/InfiniteScroll.h"
#include "ui/UIVsDragonItem.h"

namespace {

using Info = PvPMember::DragonInfo;

// The memory battle's choice of the dragon that fights, as the event screens open it.
struct EventBattleDragonChoice {
  // A member coroutine reaches stage and chosen through this after it suspends, so the struct has
  // to outlive the run. The tests hold it as a local declared before AppCoroutine::Run.
  eng::Routine CoChoose() { co_await stage.CoChooseDragon(chosen); }
  EventStage stage;
  std::shared_ptr<Info> chosen;
};
constexpr const char* kPicker = "UIDragonSelect/Canvas/Mover/Win0/";

class DragonPickerTest : public PickerFixture {
 protected:
  UIDragonSelect& picker() { return *UIDragonSelect::instance(); }
  // A team dragon for each of the first `n` races, and none for the others.
  void KeepMembers(size_t n) {
    // Drops what the record held, so that the map's size can serve as the counter: the loop stops
    // at n registered dragons, and the skipped None race does not count.
    game->pvpMemberData->dragonByRace.clear();
    for (const MasterData::DragonRace& race : MasterData::DragonRace::recoards()) {
      if (game->pvpMemberData->dragonByRace.size() >= n) break;
      if (race.id() == MasterEnum::DragonRace::None) continue;
      auto dragon = DragonData::Create(race.id(), true);
      dragon->name = race.name().current;
      game->pvpMemberData->Register(dragon, nullptr);
    }
    // Fails when the master data holds fewer than n usable races. A fatal assertion in a helper
    // returns from the helper only, so the test body still runs on after it.
    ASSERT_EQ(game->pvpMemberData->dragonByRace.size(), n);
  }
  std::string Text(const std::string& path) { return Find(path)->GetComponent<eng::Text>()->text(); }
  bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
  UIVsDragonItem* Row(int32_t index) {
    auto* scroll = Find(std::string(kPicker) + "Scroll/Content")->GetComponent<InfiniteScroll>();
    return scroll->GetPageItem<UIVsDragonItem>(index);
  }
  void TapPath(const std::string& path) {
    ASSERT_TRUE(eng::test::TapOn(path)) << path;
    Step(2);
  }
};

TEST_F(DragonPickerTest, EntriesArePagedWithTheCurrentDragonFirstAndNoneLeaveOnePage) {
  KeepMembers(4);
  EventBattleDragonChoice choice;
  AppCoroutine::Run(choice.CoChoose());
  Step(30);
  ASSERT_TRUE(picker().isShown());
  EXPECT_EQ(LayoutMisses(), 0);
  // Four kept members and the current dragon make five entries, the current one first. They take
  // two pages, and on the first only the right arrow shows.
  ASSERT_EQ(picker().dragons().size(), 5u);
  EXPECT_EQ(picker().dragons()[0]->data, game->currentDragon);
  EXPECT_EQ(picker().pageNum(), 2);
  EXPECT_EQ(Text(std::string(kPicker) + "PageIndex"), "1/2");
  EXPECT_FALSE(Shown(std::string(kPicker) + "LeftArrow"));
  EXPECT_TRUE(Shown(std::string(kPicker) + "RightArrow"));
  EXPECT_TRUE(Row(0)->nowMarkShown());
  EXPECT_FALSE(Row(1)->nowMarkShown());
  // Nothing selected at first: deciding does nothing.
  EXPECT_EQ(picker().selectedItem(), -1);
  TapPath("UIDragonSelect/Canvas/Mover/NextButton");
  EXPECT_EQ(picker().result(), UIDragonSelect::Result::None);
  eng::test::PressBack();
  Step(2);
  EXPECT_EQ(picker().result(), UIDragonSelect::Result::Cancel);
  EXPECT_EQ(choice.chosen, nullptr);

  // With no current dragon and no members, both sources of entries are empty. The page text still
  // reads 1/1, not 1/0, and there is no arrow to a further page.
  game->currentDragon = nullptr;
  KeepMembers(0);
  AppCoroutine::Run(choice.CoChoose());
  Step(30);
  EXPECT_TRUE(picker().dragons().empty());
  EXPECT_EQ(Text(std::string(kPicker) + "PageIndex"), "1/1");
  EXPECT_FALSE(Shown(std::string(kPicker) + "RightArrow"));
  picker().OnClickClose();
}

TEST_F(DragonPickerTest, TeamPlacesAreMarkedAndAFreshCurrentEntryIsNotAmongTheEntries) {
  KeepMembers(3);
  std::vector<std::shared_ptr<Info>> members;
  for (const auto& [race, info] : game->pvpMemberData->dragonByRace) members.push_back(info);
  // Place 1 is the current dragon (a fresh entry, as the team screen makes it), place 2 is empty.
  const std::vector<std::shared_ptr<Info>> team{members[2], Info::CreateByCurrentDragon(), nullptr, members[0]};
  picker().Open(UIDragonSelect::Mode::PvP, team[1], team);
  Step(30);
  ASSERT_TRUE(picker().isShown());
  ASSERT_EQ(picker().dragons().size(), 4u);
  // The mark is the index in team plus one. The rows are the current dragon, then members[0], [1]
  // and [2]: index 1 gives 2, index 3 gives 4, members[1] has no place and gives an empty text,
  // and members[2] at index 0 gives 1.
  EXPECT_EQ(Row(0)->orderText(), "2");  // the current dragon, matched by its record
  EXPECT_EQ(Row(1)->orderText(), "4");
  EXPECT_EQ(Row(2)->orderText(), "");
  EXPECT_EQ(Row(3)->orderText(), "1");
  // The initial selection was made anew, so it is not one of the entries: nothing is selected.
  EXPECT_EQ(picker().selectedItem(), -1);
  // Item numbers count from 0 and entry 0 is the current dragon, so Item2 is members[1], the one
  // member outside the team.
  TapPath(std::string(kPicker) + "Scroll/Content/0/Item2/Button");
  EXPECT_EQ(picker().selectedItem(), 2);
  TapPath("UIDragonSelect/Canvas/Mover/NextButton");
  Step();
  EXPECT_EQ(picker().result(), UIDragonSelect::Result::Decide);
  EXPECT_EQ(picker().selectedDragon(), members[1]);

  // Opened on a registered entry, that entry is selected.
  picker().Open(UIDragonSelect::Mode::PvP, team[3], team);
  Step(30);
  // team[3] is members[0], the very pointer the record holds, and it stands second, behind the
  // current dragon.
  EXPECT_EQ(picker().selectedItem(), 1);
  picker().OnClickClose();
  Step();
  EXPECT_EQ(picker().result(), UIDragonSelect::Result::Cancel);
}

TEST_F(DragonPickerTest, DetailComesBackToTheSameSelectionAndItsDecideDecides) {
  KeepMembers(2);
  EventBattleDragonChoice choice;
  AppCoroutine::Run(choice.CoChoose());
  Step(30);
  TapPath(std::string(kPicker) + "Scroll/Content/0/Item1/Button");
  // Copied before the detail window opens, so the checks below compare with the entry picked now,
  // whatever the picker does to its list.
  const auto entry = picker().dragons()[1];
  TapPath("UIDragonSelect/Canvas/Mover/DetailButton");
  Step(3);
  UIDragonStatus& status = *UIDragonStatus::instance();
  EXPECT_FALSE(picker().isShown());
  ASSERT_TRUE(status.isShown());
  EXPECT_EQ(Text("UIDragonStatus/Canvas/Mover/Win0/Name/Name"), entry->data->name.value_or(""));
  eng::test::PressBack();  // closes the status window only
  Step(3);
  EXPECT_FALSE(status.isShown());
  ASSERT_TRUE(picker().isShown());
  EXPECT_EQ(picker().selectedItem(), 1);
  // A back press that reached the picker would have left Cancel here, as in the first test. None
  // means that the choice is still open.
  EXPECT_EQ(picker().result(), UIDragonSelect::Result::None);

  TapPath("UIDragonSelect/Canvas/Mover/DetailButton");
  Step(3);
  TapPath("UIDragonStatus/Canvas/Mover/NextButton");
  Step(2);
  // The status window's button decides for the hidden picker: the selection becomes the result
  // without the picker showing again, and the waiting coroutine hands it on as chosen.
  EXPECT_EQ(picker().result(), UIDragonSelect::Result::Decide);
  EXPECT_FALSE(picker().isShown());
  EXPECT_EQ(choice.chosen, entry);
}

TEST_F(DragonPickerTest, TeamDetailWithoutItsChangeButtonOnlyReturns) {
  KeepMembers(1);
  const auto member = game->pvpMemberData->dragonByRace.begin()->second;
  UIDragonStatus& status = *UIDragonStatus::instance();
  // The second argument is the button's label. Passing a text shows the button with it, while
  // std::nullopt in the second opening below hides it.
  status.Open(member->data, LTX::Areana_PvP_DragonSelect_ChangeButton(), member->battleResult);
  Step(5);
  ASSERT_TRUE(status.isShown());
  EXPECT_TRUE(Shown("UIDragonStatus/Canvas/Mover/NextButton"));
  EXPECT_EQ(Text("UIDragonStatus/Canvas/Mover/NextButton/Text"), LTX::Areana_PvP_DragonSelect_ChangeButton());
  status.OnClickClose();
  Step(3);
  EXPECT_EQ(status.result(), UIDragonStatus::Result::Cancel);
  EXPECT_FALSE(picker().isShown());
  status.Open(member->data, std::nullopt, nullptr);
  Step(2);
  EXPECT_FALSE(Shown("UIDragonStatus/Canvas/Mover/NextButton"));
  status.OnClickClose();
}

}  // namespace
