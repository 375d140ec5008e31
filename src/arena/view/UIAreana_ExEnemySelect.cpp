/*
 * Adds entry fees and item rewards with amounts to the shared enemy list, for one ex-arena rank.
 * The rank is written to the static start parameter before the screen opens and reset when it
 * closes. The fee is only checked while confirming and is taken in the battle start hook, which
 * the base class calls after a yes, so declining costs nothing.
 */
#include "arena/view/UIAreana_ExEnemySelect.h"

#include "app/AudioManager.h"
#include "app/SpriteManager.h"
#include "arena/MatchMasterWrapper.h"
#include "arena/view/AreanaCtrl.h"
#include "arena/view/UIEnemyItem.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "ui/DialogWindow.h"

namespace Areana {

namespace {
// These two items are amounts of currency, which FillRewards shows with a fixed icon and their own
// number text instead of a master row.
constexpr auto kGold = static_cast<MasterEnum::Item>(501);
constexpr auto kDailyPoint = static_cast<MasterEnum::Item>(502);
}  // namespace

eng::ProcessStatic<UIAreana_ExEnemySelect::StartParam> UIAreana_ExEnemySelect::_startParam{};

std::string UIAreana_ExEnemySelect::headerTitle() const {
  return Utility::SafeGetArrayElem(AppConst::AreanaRankTitle(), static_cast<int32_t>(startParam().rank));
}

void UIAreana_ExEnemySelect::OnClose() {
  startParam() = StartParam();
}

void UIAreana_ExEnemySelect::OnClickClose() {
  ChangeUI(AreanaCtrl::UILayer_ExRankSelect);
}

void UIAreana_ExEnemySelect::FillRewards(UIEnemyItem& row, const BattleInfo& info) {
  const Result::MatchMasterWrapper& match = *info._mstWrapper;
  const MasterEnum::Item item = info._cleared ? match.rewardItem() : match.firstRwdItem();
  const int32_t num = info._cleared ? match.rewardItemNum() : match.firstRwdItemNum();
  // Currencies are tested before the item table is searched. A daily point reward of 30 takes the
  // second branch and shows the text made for 30; an ordinary item shows its name and count, as in
  // "name x3". An item with no master row hides the slot, like no item at all.
  if (item == MasterEnum::Item::None) {
    row.reward(0).Hide();
  } else if (item == kDailyPoint) {
    row.reward(0).Set(SpriteManager::GetSprite(SpriteAtlasID::Common, "dp_02"), Utility::MakeDPText(num));
  } else if (item == kGold) {
    row.reward(0).Set(SpriteManager::GetSprite(SpriteAtlasID::Common, "gold_02"), Utility::MakeMoneyText(num));
  } else if (const MasterData::Item* itemRow = MasterData::Item::Select(item)) {
    eng::Sprite* icon = SpriteManager::GetSprite(SpriteAtlasID::IconsB, itemRow->iconName());
    // An item's icon may be in either atlas, so the second is tried when the first has none.
    if (icon == nullptr) icon = SpriteManager::GetSprite(SpriteAtlasID::IconsP, itemRow->iconName());
    row.reward(0).Set(icon, eng::sys::Format("{0} x{1}", itemRow->name(), num));
  } else {
    row.reward(0).Hide();
  }
  if (match.fee() != 0) {
    row.reward(1).Set(nullptr, Utility::MakeMoneyText(match.fee()));
  } else {
    row.reward(1).Hide();
  }
}

eng::Routine UIAreana_ExEnemySelect::CoConfirm(const BattleInfo& info, bool* start) {
  const int32_t fee = info._mstWrapper->fee();
  const auto game = GameData::current();
  // Missing save data counts as not enough money, but only when there is a fee; a free match goes
  // straight to the question.
  if (fee > 0 && (game == nullptr || !game->IsMoneyEnought(fee))) {
    co_await DialogWindow::CoOpenYes(LTX::Areana_EnemySelect_NotEnoughMoney(), LTX::Common_OK());
    *start = false;
    co_return;
  }
  const std::string name = info._mstWrapper->name();
  std::string message = eng::sys::Format(LTX::Areana_EnemySelect_BattleConfirm(), name);
  // A match with a fee uses a question that also names the price.
  if (fee > 0) message = eng::sys::Format(LTX::Areana_EnemySelect_ExBattleConfirm(), name, Utility::MakeMoneyText(fee));
  co_await DialogWindow::CoOpenYesNo(message);
  *start = DialogWindow::result() != DialogWindow::Result::No;
}

void UIAreana_ExEnemySelect::OnBattleStart(const BattleInfo& info) {
  const int32_t fee = info._mstWrapper->fee();
  const auto game = GameData::current();
  // Free matches pass without a charge or the purchase sound.
  if (fee <= 0 || game == nullptr) return;
  game->ConsumeMoney(fee);
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::BuyItem);
}

}  // namespace Areana
