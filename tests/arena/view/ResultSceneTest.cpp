// The result scene frame by frame: the pose and reward dialog, the growth screens, the rank-up with its
// food limits, and the next scene with the turn advanced; a save read after every frame holds either
// none of the result or all of it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/MedalGetDialog.h"
#include "arena/AreanaMatchMasterWrapper.h"
#include "arena/view/ResultCtrl.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "garden/view/GardenFixture.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIModule_BreederGrowUP.h"
#include "garden/view/UIModule_StatusGrowUP.h"
#include "masterdata/Areana.h"
#include "masterdata/Item.h"
#include "savedata/AreanaData.h"
#include "savedata/DragonData.h"
#include "savedata/SystemFlagData.h"
#include "story/StorySystem.h"
#include "ui/UIButton.h"

namespace {

constexpr uint32_t kNo = 0xFFFFFFFFu;  // a rate check that fails

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ResultSceneTest : public GardenFixture {
 protected:
  void SetUp() override {
    GardenFixture::SetUp();
    game->storyProgress = StoryProgress::DoneTutorial;
    eng::Random::Script({kNo, kNo});
  }
  void TearDown() override {
    eng::Random::Script({});
    GardenFixture::TearDown();
  }
  // As the battle leaves it: the match fought and its outcome, then the result scene.
  void Enter(int areanaId, bool won) {
    Result::ResultCtrl::StartParam& param = Result::ResultCtrl::startParam();
    param._mstWrapper = std::make_shared<Result::AreanaMatchMasterWrapper>(
        *MasterData::Areana::Select(static_cast<MasterEnum::Areana>(areanaId)));
    param._won = won;
    param._dragonRace = dragon().race;
    SceneSystem::instance()->ChangeScene(SceneName::Result);
    ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrent<Result::ResultCtrl>() != nullptr; }));
  }
  static std::string Layer() {
    auto* ctrl = SceneSystem::GetCurrent<Result::ResultCtrl>();
    UILayer* layer = ctrl ? ctrl->uiCtrl()->currentLayer() : nullptr;
    return layer ? layer->layerName() : "";
  }
  bool Shown(const std::string& path) {
    eng::GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
  }
  static bool Pressable(UIButton* button) { return button != nullptr && button->gameObject()->activeInHierarchy(); }
  std::string DialogText() {
    for (auto* t : DialogWindow::instance()->gameObject()->GetComponentsInChildren<eng::Text>(true))
      if (t->gameObject()->name() == "MessageText") return t->text();
    return {};
  }
  // Answers whatever the result asks until the scene has left for the next one; records the layers
  // seen and the dialogs' texts, and runs `each` after every frame.
  void Drive(const std::function<void()>& each = {}) {
    GrowUPUIRoot* grow = GrowUPUIRoot::instance();
    for (int frame = 0; frame < 20000; ++frame) {
      const std::string layer = Layer();
      if (!layer.empty() && (layers.empty() || layers.back() != layer)) layers.push_back(layer);
      if (eng::SceneManager::GetActiveScene().name() == "Areana" ||
          eng::SceneManager::GetActiveScene().name() == "Garden") {
        if (!SceneSystem::instance()->nowChangingScene()) return;
      }
      if (DialogWindow::isOpen()) {
        dialogs.push_back(DialogText());
        Answer(true);
      } else if (MedalGetDialog::instance()->isShown()) {
        MedalGetDialog::instance()->OnClickOK();
        Step();
      } else if (Pressable(grow->uiStatus().nextButton()) && grow->uiStatus().nextButton()->interactable()) {
        grow->uiStatus().nextButton()->Press();
        Step(2);
      } else if (Pressable(grow->uiBreeder().nextButton()) && grow->uiBreeder().nextButton()->interactable()) {
        grow->uiBreeder().nextButton()->Press();
        Step(2);
      } else if (Shown(kFoodLimit)) {
        foodLimitShown = true;
        eng::test::TapOn(std::string(kFoodLimit) + "/Image/Button");
        Step(2);
      } else if (layer == "RankUp" && frame % 30 == 0) {
        eng::test::TapOn("Result/UIRoot/RankUp");
        Step();
      } else {
        Step();
      }
      if (each) each();
    }
    ADD_FAILURE() << "the result never left";
  }
  std::shared_ptr<GameData> Saved() { return GameDataManager::Load<GameData>(ReadFile(GameDataManager::savePath())); }

  std::vector<std::string> layers;
  std::vector<std::string> dialogs;
  bool foodLimitShown = false;
  static constexpr const char* kFoodLimit = "Result/UIRoot/RankUp/FoodLimitDialog";
};

TEST_F(ResultSceneTest, ALostArenaBattleGrowsTheDragonAndGoesBackToTheArenaWithTheTurnAdvanced) {
  const int64_t money = game->GetMoney();
  const int32_t hp = dragon().GetBaseStatusValues()[0];
  Enter(1, false);
  EXPECT_EQ(LayoutMisses(), 0);
  Drive();
  EXPECT_EQ(layers, (std::vector<std::string>{"Default", "Status", "Breeder"}));
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(game->GetMoney(), money);
  EXPECT_GT(dragon().GetBaseStatusValues()[0], hp);
  EXPECT_EQ(dragon().contractTurn(), 1);
  EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Areana");
  // The banner saved the game on the way.
  EXPECT_EQ(Saved()->currentDragon->contractTurn(), 1);
}

TEST_F(ResultSceneTest, AFirstClearOfTheLastBattleOfRankDPaysOnceAndRanksUpWhateverFrameTheSaveIsRead) {
  game->areanaData->GetOrAddBattle(static_cast<MasterEnum::Areana>(1))->cleared = true;
  GameData::Save();
  const int64_t money = game->GetMoney();
  const auto* match = MasterData::Areana::Select(static_cast<MasterEnum::Areana>(2));
  Enter(2, true);
  const int64_t paid = money + match->firstRwdMoney();
  int saves = 0;
  Drive([&] {
    const auto saved = Saved();
    ASSERT_NE(saved, nullptr);
    const bool before = saved->GetMoney() == money;
    if (!before) ++saves;
    // Either nothing of the result is on disk, or all of it: the reward once, the rank and the turn.
    EXPECT_EQ(saved->GetMoney(), before ? money : paid);
    EXPECT_EQ(saved->currentDragon->rank, before ? 0 : 1);
    EXPECT_EQ(saved->currentDragon->contractTurn(), before ? 0 : 1);
    EXPECT_EQ(saved->areanaData->RankAt(1)->opened, !before);
  });
  EXPECT_GT(saves, 0);
  EXPECT_EQ(layers, (std::vector<std::string>{"Default", "Status", "Breeder", "RankUp"}));
  ASSERT_FALSE(dialogs.empty());
  EXPECT_NE(dialogs.front().find(Utility::MakeMoneyText(match->firstRwdMoney())), std::string::npos) << dialogs.front();
  EXPECT_TRUE(foodLimitShown);
  EXPECT_EQ(game->GetMoney(), paid);
  EXPECT_EQ(dragon().rank, 1);
  EXPECT_TRUE(game->areanaData->RankAt(0)->complete);
}

// The tutorial's battle is bout 1's first clear: paid once, still cleared (on screen and on disk) after the
// tutorial's closing episode and its turn banner, and paid as an ordinary win when fought again.
TEST_F(ResultSceneTest, TheTutorialsWonBattleClearsItsBoutForGood) {
  game->storyProgress = StoryProgress::PlayBattle;
  SystemFlagData::SetEpisodeFlag(static_cast<int32_t>(MasterEnum::Episode::Episode_Areana1), true);
  const auto bout = static_cast<MasterEnum::Areana>(1);
  const auto* match = MasterData::Areana::Select(bout);
  const int64_t money = game->GetMoney();
  Enter(1, true);
  Drive();
  EXPECT_EQ(game->GetMoney(), money + match->firstRwdMoney());
  // The closing episode plays over the arena; its dialogs and pages are answered as a player would.
  ASSERT_TRUE(StepUntil(
      [this] {
        if (DialogWindow::isOpen()) Answer(true);
        for (const auto type : {InfoMessageWindowType::Story, InfoMessageWindowType::Tutorial}) {
          auto* window = InfoMessageUICtrl::instance()->window(type);
          if (window->isShown() && window->IsCompletelyDisplayed())
            eng::test::TapOn(type == InfoMessageWindowType::Story ? "InfoMessage/UIRoot/Canvas/Story/NextButton"
                                                                  : "InfoMessage/UIRoot/Canvas/Tutorial/NextButton");
        }
        return game->storyProgress == StoryProgress::DoneTutorial && !StorySystem::instance()->isPlayingEpisode();
      },
      6000));
  EXPECT_TRUE(game->areanaData->IsBattleCleared(bout));
  EXPECT_EQ(game->areanaData->GetClearedBattleNum(0), 1);
  const auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(saved->areanaData->IsBattleCleared(bout));
  EXPECT_EQ(saved->GetMoney(), money + match->firstRwdMoney());

  const int64_t before = game->GetMoney();
  Enter(1, true);
  EXPECT_EQ(game->GetMoney(), before + match->rewardMoney());
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }, 600));
  EXPECT_EQ(DialogText(),
            eng::sys::Format(LTX::BattleResult_RewardDialog(), Utility::MakeMoneyText(match->rewardMoney())));
}

}  // namespace
