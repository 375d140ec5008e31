/*
 * Serves the shared enemy list with either one solo arena rank or the championship, chosen by a
 * static start parameter. The caller writes that parameter before changing to this screen; the
 * list kind, the title and the way back are read from it, and closing resets it. The base class
 * calls the reward hook for each visible row and the confirm hook before a battle.
 */
#include "arena/view/UIAreana_EnemySelect.h"

#include "app/SpriteManager.h"
#include "arena/MatchMasterWrapper.h"
#include "arena/view/AreanaCtrl.h"
#include "arena/view/UIEnemyItem.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "masterdata/DragonRace.h"
#include "masterdata/DragonRaceCategory.h"
#include "masterdata/Item.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "ui/DialogWindow.h"

namespace Areana {

eng::ProcessStatic<UIAreana_EnemySelect::StartParam> UIAreana_EnemySelect::_startParam{};

AreanaRule::ListKind UIAreana_EnemySelect::listKind() const {
  return startParam().championship ? AreanaRule::ListKind::Championship : AreanaRule::ListKind::Areana;
}

// A championship is titled by the race category of the current dragon; with no dragon or no race
// row the title is empty.
std::string UIAreana_EnemySelect::headerTitle() const {
  if (!startParam().championship)
    return Utility::SafeGetArrayElem(AppConst::AreanaRankTitle(), static_cast<int32_t>(startParam().rank));
  const auto game = GameData::current();
  const auto& dragon = game ? game->currentDragon : nullptr;
  if (!dragon || dragon->raceData == nullptr) return {};
  const auto* category =
      MasterData::DragonRaceCategory::Select(static_cast<MasterEnum::DragonRaceCategory>(dragon->raceData->category()));
  return category ? category->championshipName().ToString() : std::string();
}

void UIAreana_EnemySelect::OnClose() {
  startParam() = StartParam();
}

void UIAreana_EnemySelect::OnClickClose() {
  // The championship is left for the top screen, a rank for the rank list. The flag is read before
  // the change, as OnClose clears it.
  ChangeUI(startParam().championship ? AreanaCtrl::UILayer_Default : AreanaCtrl::UILayer_RankSelect);
}

void UIAreana_EnemySelect::FillRewards(UIEnemyItem& row, const BattleInfo& info) {
  const Result::MatchMasterWrapper& match = *info._mstWrapper;
  // Slot 0 shows money and slot 1 the item; a cleared match shows its normal reward, an uncleared
  // one its first-win reward.
  row.reward(0).Set(nullptr, Utility::MakeMoneyText(info._cleared ? match.rewardMoney() : match.firstRwdMoney()));
  const MasterEnum::Item item = info._cleared ? match.rewardItem() : match.firstRwdItem();
  const MasterData::Item* itemRow = item == MasterEnum::Item::None ? nullptr : MasterData::Item::Select(item);
  if (itemRow == nullptr) {
    row.reward(1).Hide();
    return;
  }
  row.reward(1).Set(SpriteManager::GetSprite(SpriteAtlasID::IconsB, itemRow->iconName()), itemRow->name());
}

eng::Routine UIAreana_EnemySelect::CoConfirm(const BattleInfo& info, bool* start) {
  co_await DialogWindow::CoOpenYesNo(
      eng::sys::Format(LTX::Areana_EnemySelect_BattleConfirm(), info._mstWrapper->name()));
  *start = DialogWindow::result() != DialogWindow::Result::No;
}

}  // namespace Areana
