// The farewell screen: the goods draw, the early farewell, the recontract, the photo detour, and a save
// that after every frame on disk holds either the whole farewell or none of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "GardenFixture.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "engine/random/Random.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/Utility.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIGarden_Bye.h"
#include "garden/view/UIGarden_Diff.h"
#include "garden/view/UIModule_BreederGrowUP.h"
#include "masterdata/Item.h"
#include "savedata/Inventory.h"
#include "savedata/SystemFlagData.h"
#include "services/Settings.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace {

using Garden::GardenCtrl;
using Garden::UIGarden_Bye;

// A new record holds no team dragon for this race, so its farewell can register one without
// passing through the comparison screen. The test that uses it asserts this first.
constexpr auto kRaceWithoutTeamDragon = static_cast<MasterEnum::DragonRace>(102);

// A file that cannot be opened gives an empty vector, since the stream then yields no bytes.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FarewellTest : public GardenFixture {
 protected:
  // The story progress and tutorial flags are set before any test enters the garden, so that Enter
  // can settle on the farewell or the home screen.
  void SetUp() override {
    GardenFixture::SetUp();
    game->storyProgress = StoryProgress::DoneTutorial;
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_002), true);
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_019), true);
    SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_007), true);
    Settings::instance().Set("AdSeconds", "1");
  }

  // The garden opens on "Bye" when the contract has run out and on "Default" otherwise, so both
  // are accepted and a test asserts the one it needs. Input must also be enabled for every layer
  // before it returns.
  void Enter() {
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrent<GardenCtrl>() != nullptr; }));
    ctrl = SceneSystem::GetCurrent<GardenCtrl>();
    ASSERT_TRUE(StepUntil([&] {
      return (Layer() == "Bye" || Layer() == "Default") &&
             *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    }));
    Step(5);
  }
  std::string Layer() const {
    UILayer* layer = ctrl != nullptr ? ctrl->uiCtrl()->currentLayer() : nullptr;
    return layer ? layer->layerName() : "";
  }
  // Finds the layer by its name and not as the current one, unlike Layer.
  UIGarden_Bye* bye() const { return dynamic_cast<UIGarden_Bye*>(ctrl->uiCtrl()->Get("Bye")); }
  // A node that does not exist counts as not shown, so Drive can ask for paths that are absent at
  // the moment.
  bool Shown(const char* path) const {
    eng::GameObject* node = Find(path);
    return node != nullptr && node->activeInHierarchy();
  }

  // Drives the screen until it leaves "Bye": Next is pressed, the Yes/No buttons and dialogs are
  // answered by `yes` (given what is asked), the breeder panel is moved on. `each` runs after every
  // frame.
  void Drive(const std::function<bool(const std::string&)>& yes, const std::function<void()>& each = {}) {
    // One turn handles whatever is on the screen now and then steps one or two frames before
    // `each` is called. The limit of 6000 turns keeps a stuck screen from hanging the run.
    // Reaching it fails nothing by itself, so callers check the layer or the record afterwards.
    for (int frame = 0; frame < 6000 && Layer() == "Bye"; ++frame) {
      UIModule_BreederGrowUP& breeder = GrowUPUIRoot::instance()->uiBreeder();
      // Dialogs are tested for first because they lie over the screen: while one is open, the
      // buttons below it must not be pressed.
      if (DialogWindow::isOpen()) {
        Answer(yes("dialog"));
      } else if (Shown("Garden/UIRoot/Bye/PendantWin")) {
        // The answer is asked for before choosing between using and buying, so `yes` sees one
        // "pendant" in either case. A held pendant shows UsePendant; otherwise the purchase is
        // tried and its confirmation comes back as a "dialog".
        if (!yes("pendant")) {
          bye()->pendantWin().OnClickCancel();
        } else if (Shown("Garden/UIRoot/Bye/PendantWin/Panel/Buttons/UsePendant")) {
          bye()->pendantWin().OnClickUse();
        } else {
          bye()->pendantWin().OnClickBuy();
        }
        Step();
      } else if (Shown("Garden/UIRoot/Bye/Mover/ButtonYesNo")) {
        eng::test::TapOn(yes("question") ? "Garden/UIRoot/Bye/Mover/ButtonYesNo/YesButton"
                                         : "Garden/UIRoot/Bye/Mover/ButtonYesNo/NoButton");
        Step(2);
      } else if (Shown("Garden/UIRoot/Bye/Mover/Button")) {
        eng::test::TapOn("Garden/UIRoot/Bye/Mover/Button");
        Step(2);
      } else if (Find("GrowUPUIRoot/Canvas/UIBreederGrowUP")->activeSelf() && breeder.nextButton() != nullptr &&
                 breeder.nextButton()->gameObject()->activeInHierarchy()) {
        // The breeder panel has nothing to decide, so it is moved on without asking `yes`.
        breeder.nextButton()->Press();
        Step(2);
      } else {
        // Nothing can be pressed yet, so time just moves on by a frame until something appears.
        Step();
      }
      if (each) each();
    }
  }

  // The record in the save file now, as a restart would read it.
  std::shared_ptr<GameData> Saved() { return GameDataManager::Load<GameData>(ReadFile(GameDataManager::savePath())); }

  GardenCtrl* ctrl = nullptr;
};

TEST_F(FarewellTest, GoodsDrawFollowsRankSkillsAndPrize) {
  DragonData& d = dragon();
  // Without specials and abilities the draw has just the money and the present left, which makes
  // the small cases below exact.
  d.specials->Set({MasterEnum::Special::None, MasterEnum::Special::None, MasterEnum::Special::None});
  d.InitializeAbilities({});
  struct Case {
    int32_t rank, prize, num, money, adMoney;
  };
  const int32_t present = MasterData::Item::Select(UIGarden_Bye::PresentMasterID)->money();
  // The money good is half the prize, rounded down. Rank 0 gives nothing even with a prize of
  // 1000; a prize of 1 halves to 0 and gives nothing at rank 3; a prize of 3 gives 1, and with the
  // present that makes two goods.
  for (const Case& c : {Case{0, 1000, 0, 0, 0}, Case{3, 1, 0, 0, 0}, Case{1, 3, 2, 1, present}}) {
    d.rank = c.rank;
    d.prize = c.prize;
    const UIGarden_Bye::FarewellGoods goods = UIGarden_Bye::DetermineGoods(d);
    EXPECT_EQ(goods._goodsNum, c.num) << c.rank << "/" << c.prize;
    EXPECT_EQ(goods._money, c.money) << c.rank << "/" << c.prize;
    EXPECT_EQ(goods._adMoney, c.adMoney) << c.rank << "/" << c.prize;
  }
  // Rank 5 gives up to 9 cells: every skill and the money are taken, then the present.
  d.rank = 5;
  d.prize = 1000;
  d.specials->Set(
      {static_cast<MasterEnum::Special>(111), MasterEnum::Special::None, static_cast<MasterEnum::Special>(211)});
  d.InitializeAbilities({static_cast<MasterEnum::Ability>(11), static_cast<MasterEnum::Ability>(21)});
  // A fixed seed makes the draw the same on every run.
  eng::Random::InitState(7);
  const UIGarden_Bye::FarewellGoods goods = UIGarden_Bye::DetermineGoods(d);
  // Two specials, two abilities, the money and the present make 6. The empty middle special is
  // skipped and takes no cell.
  EXPECT_EQ(goods._goodsNum, 6);
  EXPECT_EQ(goods._specials.size(), 2u);
  EXPECT_EQ(goods._abilities.size(), 2u);
  EXPECT_EQ(goods._money, 500);
  // The present grows with the rank: one time its value at rank 1 above, ten times at rank 5.
  EXPECT_EQ(goods._adMoney, 10 * present);
}

TEST_F(FarewellTest, EarlyFarewellFromTheHomeScreenKeepsNoAlbumExperienceOrTeamDragon) {
  dragon().rank = 0;
  // These values are noted before the farewell because an early one must leave them as they are,
  // in memory and in the save.
  const size_t album = game->albumData->dragonHistory.size();
  const int32_t exp = game->breederData->exp;
  const int32_t bond = game->additionalTurn;
  const auto member = game->pvpMemberData->Get(dragon().race);
  GameData::Save();
  Enter();
  ASSERT_EQ(Layer(), "Default");
  ASSERT_TRUE(eng::test::TapOn("Garden/UIRoot/Default/MoverR/bye_button"));
  Step(3);
  // The early farewell is asked about twice, and both dialogs need a Yes before the screen
  // changes.
  Answer(true);
  Answer(true);
  ASSERT_TRUE(StepUntil([&] { return Layer() == "Bye"; }));
  EXPECT_TRUE(bye()->fromByeButton());
  Drive([](const std::string&) { return false; });
  EXPECT_EQ(game->currentDragon, nullptr);
  auto saved = Saved();
  EXPECT_EQ(saved->currentDragon, nullptr);
  EXPECT_EQ(saved->albumData->dragonHistory.size(), album);
  EXPECT_EQ(saved->breederData->exp, exp);
  EXPECT_EQ(saved->additionalTurn, bond);
  // The race is read from the registered member, because the current dragon is gone by now and
  // dragon() would dereference null. Comparing the pointers shows that the entry was not replaced.
  EXPECT_EQ(game->pvpMemberData->Get(member->data->race), member);
}

TEST_F(FarewellTest, RecontractByPendantOrPurchaseRestartsTheSamePeriod) {
  const int32_t price = MasterData::Item::Select(UIGarden_Bye::PendantMasterID)->price();
  Enter();
  // Both ways run in one garden visit. The second pass starts from the dragon recontracted by the
  // first, so the period, the count and the experience are noted again in each pass.
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held pendant" : "bought pendant");
    DragonData& d = dragon();
    d.rank = 0;
    // Puts the turn at the end of the period, so the contract counts as run out.
    d.__contractTurn = d.__contractPeriod;
    const int32_t period = d.contractPeriod();
    const int32_t recontracts = d.recontractNum;
    if (held) game->inventory->AddItem(UIGarden_Bye::PendantMasterID, 1);
    // With 100 more than the price, the two ways can be told apart afterwards: using a held
    // pendant leaves price + 100, buying one leaves 100.
    game->__money = price + 100;
    const int32_t exp = game->breederData->exp;
    ctrl->uiCtrl()->Change(Garden::GardenCtrl::LayerBye);
    ASSERT_TRUE(StepUntil([&] { return Layer() == "Bye"; }));
    int questions = 0;
    // The recontract question: Yes; the buy confirmation: Yes; the breeder's level-up notes: Yes.
    Drive([&](const std::string& what) {
      if (what == "question") ++questions;
      return true;
    });
    ASSERT_TRUE(StepUntil([&] { return Layer() == "Default"; }));
    // The recontract is the single Yes/No question on this path; the purchase is confirmed in a
    // dialog, which is not counted.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(game->currentDragon->contractTurn(), 0);
    EXPECT_EQ(game->currentDragon->contractPeriod(), period);
    EXPECT_EQ(game->currentDragon->recontractNum, recontracts + 1);
    EXPECT_EQ(game->breederData->exp, exp + 200);
    // Holds in both passes: the held pendant is used up, and the bought one does not stay in the
    // inventory.
    EXPECT_EQ(game->inventory->GetItemNum(UIGarden_Bye::PendantMasterID), 0);
    EXPECT_EQ(game->GetMoney(), held ? price + 100 : 100);
    EXPECT_EQ(Saved()->currentDragon->recontractNum, recontracts + 1);
  }
}

TEST_F(FarewellTest, UnaffordablePendantOffersOnlyCancelAndNoLeadsOnToTheFarewell) {
  dragon().__contractTurn = dragon().__contractPeriod;
  game->__money = 0;
  const int32_t price = MasterData::Item::Select(UIGarden_Bye::PendantMasterID)->price();
  // With a free pendant an empty purse could still pay, and the test would prove nothing.
  ASSERT_GT(price, 0);
  Enter();
  int questions = 0;
  // Runs through three questions: Yes to the recontract opens the pendant window, which is
  // cancelled; the recontract is asked again and refused; then the photo is refused. Dialogs do
  // not raise the count, because the name is compared before the increment.
  Drive([&](const std::string& what) {
    if (what == "pendant") {
      EXPECT_FALSE(Find("Garden/UIRoot/Bye/PendantWin/Panel/Buttons/UsePendant")->activeSelf());
      EXPECT_FALSE(
          Find("Garden/UIRoot/Bye/PendantWin/Panel/Buttons/BuyPendant")->GetComponent<UIButton>()->interactable());
      return false;
    }
    // Yes to the recontract once (the window can only be cancelled), then No.
    return what == "question" && ++questions == 1;
  });
  EXPECT_EQ(questions, 3);  // recontract, recontract again, the photo
  EXPECT_EQ(game->currentDragon, nullptr);
}

TEST_F(FarewellTest, PhotoYesReturnsAndGoesStraightToTheFarewell) {
  dragon().rank = 0;
  GameData::Save();
  Enter();
  ASSERT_TRUE(eng::test::TapOn("Garden/UIRoot/Default/MoverR/bye_button"));
  Step(3);
  Answer(true);
  Answer(true);
  ASSERT_TRUE(StepUntil([&] { return Layer() == "Bye"; }));
  // Dialogs get No and questions get Yes. Drive returns as soon as the photo screen takes over,
  // since "Bye" is then no longer the current layer.
  Drive([](const std::string& what) { return what == "question"; });
  // The photo screen took over; closed, it returns to the farewell, which goes straight on.
  ASSERT_TRUE(StepUntil([&] { return Layer() == "Photo"; }));
  Step(40);
  eng::test::PressBack();
  ASSERT_TRUE(StepUntil([&] { return Layer() == "Bye"; }));
  // The start parameter carries the return from the photo into the reopened farewell. It has to be
  // down again at the end, or a later farewell would begin as if it came from the photo.
  EXPECT_TRUE(UIGarden_Bye::startParam->backFromPhoto);
  Drive([](const std::string& what) { return what == "question"; });
  EXPECT_EQ(game->currentDragon, nullptr);
  EXPECT_FALSE(UIGarden_Bye::startParam->backFromPhoto);
}

// Reads the save after each turn of Drive and demands one of two states, wholly before or wholly
// after the farewell. A save written halfway, say with the album entry added but the dragon still
// there, fails the test.
TEST_F(FarewellTest, AStopAfterAnyStepLeavesTheWholeFarewellOrNoneOfIt) {
  game->currentDragon = DragonData::Create(kRaceWithoutTeamDragon, true);
  DragonData& d = dragon();
  d.name = "Pip";
  d.rank = 3;
  d.prize = 4000;
  d.__contractTurn = d.__contractPeriod;
  game->additionalTurn = 0;
  const size_t album = game->albumData->dragonHistory.size();
  // Level and experience are both noted because a level-up may lower the experience figure; the
  // check below accepts a rise in either.
  const int32_t level = game->breederData->level;
  const int32_t exp = game->breederData->exp;
  ASSERT_FALSE(game->pvpMemberData->IsExists(kRaceWithoutTeamDragon));
  const int64_t money = game->GetMoney();
  // Writes the "none of it" state, with the dragon still contracted, that the first reads must
  // find.
  GameData::Save();
  Enter();
  ASSERT_EQ(Layer(), "Bye");
  int checks = 0;
  int whole = 0;
  // The recontract refused, the photo refused, the present taken through the advert.
  Drive([](const std::string& what) { return what == "dialog"; },
        [&] {
          auto saved = Saved();
          ASSERT_NE(saved, nullptr);
          ++checks;
          // The dragon in the file decides which state is expected. While it is there, the album,
          // bond turns, team dragon and experience must be untouched; once it is gone, they must
          // have changed together.
          if (saved->currentDragon != nullptr) {
            EXPECT_EQ(saved->albumData->dragonHistory.size(), album);
            EXPECT_EQ(saved->additionalTurn, 0);
            EXPECT_FALSE(saved->pvpMemberData->IsExists(kRaceWithoutTeamDragon));
            EXPECT_EQ(saved->breederData->exp, exp);
          } else {
            ++whole;
            EXPECT_EQ(saved->albumData->dragonHistory.size(), album + 1);
            EXPECT_EQ(saved->additionalTurn, 1);
            EXPECT_TRUE(saved->pvpMemberData->IsExists(kRaceWithoutTeamDragon));
            EXPECT_TRUE(saved->breederData->exp > exp || saved->breederData->level > level);
          }
        });
  // Guards against an empty pass: the loop has to have read the file many times and to have seen
  // the finished farewell at least once.
  EXPECT_GT(checks, 100);
  EXPECT_GT(whole, 0);
  EXPECT_EQ(game->currentDragon, nullptr);
  // The money present came through the advert and went into the same save.
  const int32_t present = MasterData::Item::Select(UIGarden_Bye::PresentMasterID)->money();
  // At rank 3 the present is worth three times its base value. Half the prize may come on top if
  // the draw gave it, hence "at least".
  EXPECT_GE(game->GetMoney(), money + 3 * present);
  EXPECT_EQ(Saved()->GetMoney(), game->GetMoney());
}

}  // namespace

namespace {

using Garden::UIGarden_Diff;

// Builds on the farewell fixture for Enter, Drive and Saved, and covers the branch where the race
// already has a team dragon, so the farewell ends in a comparison of the two.
class MemberComparisonTest : public FarewellTest {
 protected:
  UIGarden_Diff* diff() const { return dynamic_cast<UIGarden_Diff*>(ctrl->uiCtrl()->Get("Diff")); }
  void Tap(const char* path) {
    ASSERT_TRUE(eng::test::TapOn(std::string("Garden/UIRoot/Diff/") + path)) << path;
    Step(3);
  }
  // A contract that ran out for a race whose team dragon is registered, carried to the comparison.
  void FarewellToTheComparison() {
    dragon().name = "Pip";
    dragon().__contractTurn = dragon().__contractPeriod;
    // Recognisable battle figures for the leaving dragon; the overwrite test looks for them on the
    // registered member.
    game->currentDragonPvPBattleResult = std::make_shared<DragonData::BattleResult>();
    game->currentDragonPvPBattleResult->totalBattle = 7;
    game->currentDragonPvPBattleResult->totalWin = 4;
    // Kept as a pointer so that the tests can tell an untouched entry from a replaced one.
    registered = game->pvpMemberData->Get(dragon().race);
    ASSERT_NE(registered, nullptr);
    GameData::Save();
    Enter();
    // No to everything declines the recontract and the photo, and Drive ends when the comparison
    // replaces "Bye".
    Drive([](const std::string&) { return false; });
    ASSERT_TRUE(StepUntil([&] { return Layer() == "Diff"; }));
    Step(3);
  }
  std::shared_ptr<PvPMember::DragonInfo> registered;
};

TEST_F(MemberComparisonTest, OverwriteRegistersTheNewDragonAndTheCloseSavesTheWholeFarewell) {
  // Holds its own reference, because the farewell clears the current dragon while the checks still
  // need its race and identity.
  const std::shared_ptr<DragonData> leaving = game->currentDragon;
  FarewellToTheComparison();
  // Until the screen closes the save still holds the dragon: the farewell is not yet written.
  EXPECT_NE(Saved()->currentDragon, nullptr);
  EXPECT_EQ(diff()->currentWindow(), UIGarden_Diff::WindowType::Face);
  EXPECT_EQ(Find("Garden/UIRoot/Diff/Mover/Win/Win3/Left/Layout/Name")->GetComponent<eng::Text>()->text(), "Pip");

  Tap("Mover/YesButton");
  ASSERT_TRUE(diff()->dialog().isOpen());
  eng::test::PressBack();  // the back key answers the overwrite question No
  Step(3);
  EXPECT_FALSE(diff()->dialog().isOpen());
  EXPECT_EQ(Layer(), "Diff");
  EXPECT_EQ(game->pvpMemberData->Get(leaving->race), registered);

  Tap("Mover/YesButton");
  // The overwrite question is the screen's own dialog and is tapped by its path. The notice after
  // it is the common dialog window, so that one goes through Answer.
  Tap("Dialog/Canvas/Mover/YesButton");
  Answer(true);  // the done notice
  ASSERT_TRUE(StepUntil([&] { return Layer() == "Contract"; }));
  const auto member = game->pvpMemberData->Get(leaving->race);
  // The member takes over the very same dragon object and not a copy.
  EXPECT_EQ(member->data, leaving);
  EXPECT_EQ(member->battleResult->totalBattle, 7);
  // This equality needs a clock that does not move between the registration and the check.
  EXPECT_EQ(member->date, eng::sys::DateTime::Now());
  auto saved = Saved();
  EXPECT_EQ(saved->currentDragon, nullptr);
  EXPECT_EQ(saved->pvpMemberData->Get(leaving->race)->data->name, std::optional<std::string>("Pip"));
  EXPECT_EQ(saved->albumData->dragonHistory.size(), game->albumData->dragonHistory.size());
}

TEST_F(MemberComparisonTest, PagingWrapsAndKeepingTheRegisteredDragonAsksFirst) {
  FarewellToTheComparison();
  // Four steps to the right come back to the window the screen opened on. One step left from there
  // wraps to the last one, which is the special window on Win2.
  for (int i = 0; i < 4; ++i) Tap("Mover/RightArrow");
  EXPECT_EQ(diff()->currentWindow(), UIGarden_Diff::WindowType::Face);
  Tap("Mover/LeftArrow");
  EXPECT_EQ(diff()->currentWindow(), UIGarden_Diff::WindowType::Special);
  EXPECT_TRUE(Find("Garden/UIRoot/Diff/Mover/Win/Win2")->activeSelf());
  EXPECT_FALSE(Find("Garden/UIRoot/Diff/Mover/Win/Win3")->activeSelf());

  Tap("Mover/NoButton");
  // Keeping the registered dragon also gives up the new one, so it is asked first; No returns to
  // the comparison with nothing decided.
  Answer(false);  // keep? No: the comparison stays
  EXPECT_EQ(Layer(), "Diff");
  eng::test::PressBack();  // the back key cancels as the button does
  Step(3);
  Answer(true);
  ASSERT_TRUE(StepUntil([&] { return Layer() == "Contract"; }));
  // The old entry is still the same object, while the farewell itself has been completed and saved
  // without the dragon.
  EXPECT_EQ(game->pvpMemberData->Get(registered->data->race), registered);
  EXPECT_EQ(Saved()->currentDragon, nullptr);
}

}  // namespace
