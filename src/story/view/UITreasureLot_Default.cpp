/*
 * Plays one round of the treasure lottery in a single coroutine started by OnOpen. CoUpdate draws,
 * charges for what was drawn, lets the boxes fall, fills them with item icons and counts, and
 * waits for Next before it asks about another round. Each ending of the routine changes the scene:
 * to the garden on an empty draw, a refusal or too little money, otherwise to the lottery again.
 */
#include "story/view/UITreasureLot_Default.h"

#include <string>

#include "app/AudioManager.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneSystem.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "story/TreasureLotDraw.h"
#include "ui/DialogWindow.h"
#include "ui/WaitForClickButton.h"

namespace TreasureLot {

void UITreasureLot_Default::OnInitialize(eng::GameObject* root) {
  _uiItems.Initialize(this, Layout::Require(root->transform(), "Items"));
  // The empty delegate attaches no click action; CoUpdate waits for the click itself through
  // WaitForClickButton.
  _yesButton = ButtonProxy(Layout::RequireNode(root->transform(), "YesButton"), {}, LTX::Common_Next());
}

void UITreasureLot_Default::OnOpen() {
  StartCoroutine(CoUpdate());
}

// CoUpdate makes no save call of its own; the save happens on closing, whichever way the routine
// ended.
void UITreasureLot_Default::OnClose() {
  GameData::Save();
}

bool UITreasureLot_Default::OnPushBackKey() {
  ShowAppQuitDialog();
  return true;
}

eng::Routine UITreasureLot_Default::CoUpdate() {
  _uiItems.Reset();
  _yesButton.SetActive(false);
  // The draw comes before the charge, since the charge depends on the number of results. An empty
  // draw leaves before Charge is reached.
  const auto results = TreasureLotDraw::Draw();
  co_await eng::WaitForSeconds(0.5f);
  if (results.empty()) {
    co_await DialogWindow::CoOpenYes(LTX::Event_TreasureLot_OverResult());
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    co_return;
  }
  // A false from Charge only leaves out the purchase sound; the boxes fall all the same.
  if (TreasureLotDraw::Charge(results.size())) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::BuyItem);
  }
  // Never more than TreasureNum, which keeps the box index below in range; a shorter draw drops
  // fewer boxes.
  const auto shown = static_cast<int32_t>(std::min<size_t>(results.size(), TreasureNum));
  _uiItems.BeginFall(shown);
  while (!_uiItems.AllFallen()) co_await eng::NextFrame();
  co_await eng::WaitForSeconds(0.75f);
  for (int32_t i = 0; i < shown; ++i) {
    const auto& result = results[static_cast<size_t>(i)];
    const MasterEnum::Item treasure = MasterData::Item::ConvertFromRaceSeqNum(result.data->value());
    const MasterData::Item* item = MasterData::Item::Select(treasure);
    // The click handler captures the treasure by value because it runs long after this loop pass
    // has ended.
    _uiItems.box(static_cast<size_t>(i))
        .Open(item ? SpriteManager::GetSprite(SpriteAtlasID::IconsB, item->iconName()) : nullptr,
              eng::sys::Format("x{0}", result.num), [treasure] {
                if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
                  info->Display(InfoMessageWindowType::Default, TreasureLotDraw::MakeTreasureText(treasure), Speaker);
              });
  }
  while (!_uiItems.AllOpened()) co_await eng::NextFrame();
  _yesButton.SetActive(true);
  co_await WaitForClickButton(_yesButton.button(), WaitForClickButton::Priority::SceneUI);
  // One value serves both the question and the money check, so the player is tested against the
  // amount shown.
  const int64_t fee = TreasureLotDraw::TenBoxFee();
  co_await DialogWindow::CoOpenYesNo(eng::sys::Format(LTX::Event_TreasureLot_Retry(), Utility::MakeMoneyText(fee)));
  if (DialogWindow::result() != DialogWindow::Result::Yes) {
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    co_return;
  }
  const auto game = GameData::current();
  // Money equal to the fee is enough: with a fee of 1000, 1000 passes and 999 does not. Nothing is
  // deducted here; this routine charges only near its start, after a draw.
  if (!game || game->GetMoney() < fee) {
    co_await DialogWindow::CoOpenYes(LTX::Event_TreasureLot_NotEnoughMoney());
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    co_return;
  }
  SceneSystem::instance()->ChangeSceneAcrossBlank(SceneName::TreasureLot);
}

}  // namespace TreasureLot
