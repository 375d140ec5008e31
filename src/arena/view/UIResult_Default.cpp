/*
 * Runs the first result step as one coroutine that awaits its parts in turn: pose, rewards or rank
 * report, medal checks, then the scene's next screen. The outcome and the match come from the
 * scene's static start parameter, which the reward coroutines read again for themselves. A back
 * key press just sets a flag, cleared on each opening, and is reported as handled so that it does
 * not leave the screen.
 */
#include "arena/view/UIResult_Default.h"

#include <functional>

#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "app/FooterUICtrl.h"
#include "app/ItemGetDialog.h"
#include "arena/MatchMasterWrapper.h"
#include "arena/view/ResultCtrl.h"
#include "battle/BattleCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Item.h"
#include "masterdata/Medal.h"
#include "pvp/APIBase.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "ui/DialogWindow.h"

namespace Result {

namespace {
using Anim = SpriteAnim::AnimationName;
constexpr auto kGold = static_cast<MasterEnum::Item>(501);
constexpr auto kDailyPoint = static_cast<MasterEnum::Item>(502);

void PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}

std::string ItemName(MasterEnum::Item item) {
  const MasterData::Item* row = MasterData::Item::Select(item);
  return row ? row->name() : std::string();
}

// Takes the text by value because the coroutine outlives the call's temporaries. The footer's
// money is refreshed after the dialog is confirmed, not while it is open.
eng::Routine ShowReward(std::string text) {
  PlaySE(MasterEnum::SoundEffect::JingleGetItemUI);
  co_await DialogWindow::CoOpenYes(text, LTX::Common_OK());
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->UpdateMoneyDisplay(true);
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// PvP::APIBase, and destroying the unique_ptr needs the complete type.
UIResult_Default::UIResult_Default() = default;
UIResult_Default::~UIResult_Default() = default;

void UIResult_Default::OnInitialize(eng::GameObject* root) {
  _starPanel.Initialize(Layout::Require(root->transform(), "PvPStar"));
}

void UIResult_Default::OnClose() {
  if (_api) _api->Dispose();
  // Leaves the pointer null, so closing again with no request does nothing.
  _api.reset();
}

void UIResult_Default::OnOpen() {
  _backKeyPressed = false;
  StartCoroutine(CoOpen());
}

bool UIResult_Default::OnPushBackKey() {
  _backKeyPressed = true;
  return true;
}

eng::Routine UIResult_Default::CoOpen() {
  ResultCtrl* scene = GetParentScene<ResultCtrl>();
  if (scene == nullptr) co_return;
  const ResultCtrl::StartParam& param = ResultCtrl::startParam();
  scene->AppearDragon();
  co_await eng::WaitForSeconds(0.3f);
  if (param._won) {
    scene->SetDragonAnimation(Anim::Battle_Win);
    if (scene->dragonRaceData()) PlaySE(scene->dragonRaceData()->voice1());
  } else {
    scene->SetDragonAnimation(Anim::Battle_Dead);
    if (EffectManager* effects = EffectManager::instance())
      effects->Play(MasterEnum::Effect::DragonLanding, scene->GetDragonFootPos());
    PlaySE(MasterEnum::SoundEffect::DragonLanding);
  }
  // Holds the outcome pose for a tunable time. A winning dragon then goes idle, while a beaten one
  // keeps its last animation.
  co_await eng::WaitForSeconds(VarietyParam::instance().BattleResultDragonPoseDuration);
  if (param._won) scene->SetDragonAnimation(Anim::Battle_Idle);
  const MatchMasterWrapper* match = param._mstWrapper.get();
  if (param._fromPvP) co_await CoUpdatePvP();
  // The rank match has its own report, so the arena rewards are left out for it. The null test
  // here also covers CoAreanaReward, which dereferences the wrapper without testing it.
  if (!param._fromPvP && match != nullptr) {
    if (match->isAreana() || match->isChampionship()) co_await CoAreanaReward();
    if (match->isExAreana()) co_await CoExAreanaReward();
  }
  const auto game = GameData::current();
  if (game && game->medalData) {
    // Copied into a local so that the callback holds its own value and does not depend on the
    // start parameter during the wait.
    const bool won1000 = param._medalTotalWin1000;
    co_await game->medalData->CoCheckAchieve(MasterEnum::Medal::Medal_Win1000,
                                             std::function<bool()>([won1000] { return won1000; }));
    const int32_t damage = Battle::BattleCtrl::LastMaxGaveDamage();
    co_await game->medalData->CoCheckAchieve(
        MasterEnum::Medal::Medal_HugeDamage,
        std::function<bool(const MasterData::Medal&)>(
            [damage](const MasterData::Medal& row) { return damage >= row.numParam(); }));
  }
  scene->ChangeNextUI();
}

eng::Routine UIResult_Default::CoAreanaReward() {
  const ResultCtrl::StartParam& param = ResultCtrl::startParam();
  // A lost match ends here without a dialog.
  if (!param._won) co_return;
  const MatchMasterWrapper& match = *param._mstWrapper;
  std::string text;
  if (param._firstClear) {
    const MasterEnum::Item item = match.firstRwdItem();
    if (item != MasterEnum::Item::None)
      text = eng::sys::Format(LTX::BattleResult_FirstRewardDialog(), Utility::MakeMoneyText(match.firstRwdMoney()),
                              ItemName(item));
  } else if (match.rewardItem() != MasterEnum::Item::None) {
    // The repeat reward has two texts: one naming money and item, and a money-only one for matches
    // without a reward item.
    text = eng::sys::Format(LTX::BattleResult_RewardDialog2(), Utility::MakeMoneyText(match.rewardMoney()),
                            ItemName(match.rewardItem()));
  } else {
    text = eng::sys::Format(LTX::BattleResult_RewardDialog(), Utility::MakeMoneyText(match.rewardMoney()));
  }
  co_await ShowReward(text);
}

eng::Routine UIResult_Default::CoExAreanaReward() {
  const ResultCtrl::StartParam& param = ResultCtrl::startParam();
  // The item and its count come from the start parameter, not from the match, so they must be
  // decided before this screen opens.
  const MasterEnum::Item item = param._exAreanaRewardItem;
  const int32_t num = param._exAreanaRewardItemNum;
  if (!param._won || item == MasterEnum::Item::None) co_return;
  // The general form is the name and count, such as "Name x3"; the next two lines replace it for
  // the daily point and gold items, which have their own amount texts.
  std::string amount = eng::sys::Format("{0} x{1}", ItemName(item), num);
  if (item == kDailyPoint) amount = Utility::MakeDPText(num);
  if (item == kGold) amount = Utility::MakeMoneyText(num);
  const std::string& format =
      param._firstClear ? LTX::BattleResult_ExFirstRewardDialog() : LTX::BattleResult_RewardDialog();
  co_await ShowReward(eng::sys::Format(format, amount));
  const MasterData::Item* row = MasterData::Item::Select(item);
  // Contract items get a further window after the reward dialog; the null test covers an item
  // without a master row.
  if (row != nullptr && row->category() == MasterEnum::ItemCategory::ItemCategory_Contract)
    co_await ItemGetDialog::CoOpen(row, num);
}

}  // namespace Result
