/*
 * Runs the whole draw as one coroutine, started on opening, which polls the boxes frame by frame
 * between fixed pauses. The purchase comes first and its result decides the rest: a refused or
 * empty draw leaves early, otherwise the same prize list feeds the boxes and then the item
 * windows. Each way out of the coroutine goes through BackToArena. The game data is saved when the
 * layer closes.
 */
#include "arena/view/UIBPGacha_Default.h"

#include <algorithm>
#include <string>

#include "app/InfoMessageUICtrl.h"
#include "app/ItemGetDialog.h"
#include "app/SceneSystem.h"
#include "app/SpriteManager.h"
#include "arena/AreanaStartParam.h"
#include "arena/view/BPGacha.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "masterdata/Item.h"
#include "pvp/PvPPrizeAward.h"
#include "savedata/GameData.h"
#include "ui/DialogWindow.h"
#include "ui/WaitForClickButton.h"

namespace BPGacha {

void UIBPGacha_Default::OnInitialize(eng::GameObject* root) {
  _uiItems.Initialize(this, Layout::Require(root->transform(), "Items"));
  _yesButton = ButtonProxy(Layout::RequireNode(root->transform(), "YesButton"), {}, LTX::Common_Next());
}

void UIBPGacha_Default::OnOpen() {
  StartCoroutine(CoUpdate());
}

void UIBPGacha_Default::OnClose() {
  GameData::Save();
}

// The order of the cases matters: the null test must come first because the later ones read the
// item. Gold and DP get a fixed sprite, a formatted amount and no click action, while other items
// show a count such as "x3". The click handler keeps the item pointer, so the row must outlive the
// box.
void UIBPGacha_Default::OpenBox(TreasureBoxes::Box& box, const MasterData::Item* item, int32_t count) {
  if (item == nullptr) {
    box.OpenEmpty();
  } else if (item->isGold()) {
    box.Open(SpriteManager::GetSprite(SpriteAtlasID::Common, "gold_03"), Utility::MakeMoneyText(count), nullptr);
  } else if (item->isDP()) {
    box.Open(SpriteManager::GetSprite(SpriteAtlasID::Common, "dp_03"), Utility::MakeDPText(count), nullptr);
  } else {
    const bool people = item->category() == MasterEnum::ItemCategory::ItemCategory_Contract ||
                        item->category() == MasterEnum::ItemCategory::ItemCategory_Accessory;
    box.Open(SpriteManager::GetSprite(people ? SpriteAtlasID::IconsP : SpriteAtlasID::IconsB, item->iconName()),
             "x" + std::to_string(count), [item] {
               if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
                 info->Display(InfoMessageWindowType::Default, item->help() + "\n", Speaker);
             });
  }
}

void UIBPGacha_Default::BackToArena() {
  // Written before the scene change is requested, so the arena finds it set whenever it starts
  // reading.
  Areana::AreanaCtrlStartParam::instance()._backFromGacha = true;
  SceneSystem::instance()->ChangeScene(SceneName::Areana);
}

eng::Routine UIBPGacha_Default::CoUpdate() {
  _uiItems.Reset();
  _yesButton.SetActive(false);
  // No value and an empty list are different outcomes: the first tells the player that the points
  // are short, the second is logged as a master data error and goes back without a dialog.
  const auto prizes = PvPPrizeAward::Buy(::BPGacha::BPGacha::startParam().lotteryNum);
  if (!prizes) {
    co_await DialogWindow::CoOpenYes(LTX::BPGacha_NotEnoughBP());
    BackToArena();
    co_return;
  }
  co_await eng::WaitForSeconds(0.5f);
  if (prizes->empty()) {
    eng::Log::Error("BPGacha リザルトがゼロになりました。マスターデータの設定を確認してください");
    BackToArena();
    co_return;
  }
  // Limits the later loops to the boxes that exist, so box(i) stays in range. Three prizes use
  // boxes 0 to 2.
  const size_t shown = std::min(prizes->size(), static_cast<size_t>(TreasureNum));
  _uiItems.BeginFall(static_cast<int32_t>(shown));
  while (!_uiItems.AllFallen()) co_await eng::NextFrame();
  co_await eng::WaitForSeconds(0.75f);
  // There is no wait inside this loop, so the boxes start opening in the same frame; the next loop
  // then waits for the slowest.
  for (size_t i = 0; i < shown; ++i) OpenBox(_uiItems.box(i), (*prizes)[i]->_mstItem(), (*prizes)[i]->itemNum());
  while (!_uiItems.AllOpened()) co_await eng::NextFrame();
  // A second pass, so the windows come one after another in prize order once the boxes are open.
  // Prizes without an item row are skipped.
  for (size_t i = 0; i < shown; ++i) {
    const MasterData::Item* item = (*prizes)[i]->_mstItem();
    if (item && item->category() == MasterEnum::ItemCategory::ItemCategory_Contract)
      co_await ItemGetDialog::CoOpen(item, (*prizes)[i]->itemNum());
  }
  _yesButton.SetActive(true);
  co_await WaitForClickButton(_yesButton.button(), WaitForClickButton::Priority::SceneUI);
  BackToArena();
}

}  // namespace BPGacha
