/*
 * Builds the list entry that fits a map's category and answers the questions common to the kinds:
 * price, usability, marks and help text. The constructor fills in name and icon, then the derived
 * constructors add up raw costs through AddCost. Discount and usability are worked out at each
 * read, from the external control and the current game, so they can change during an entry's life.
 * The help text is put together on demand, because the totals are still zero while the base
 * constructor runs.
 */
#include "adventure/MapListItem.h"

#include "adventure/MapListItemKinds.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "masterdata/MapCategory.h"
#include "savedata/GameData.h"
#include "savedata/MapData.h"
#include "savedata/TimeTreasureBoxData.h"

namespace World::MapList {

std::unique_ptr<MapListItem> MapListItem::Create(std::shared_ptr<MapData> data,
                                                 std::shared_ptr<IMapListItemExternalControl> externalControl) {
  // The constructors read the map at once, so a null one has to be stopped here.
  if (data == nullptr) return nullptr;
  switch (data->category) {
    case MasterEnum::MapCategory::Cave:
      return std::make_unique<MapListItem_Cave>(std::move(data), std::move(externalControl));
    case MasterEnum::MapCategory::Special:
      return std::make_unique<MapListItem_Special>(std::move(data), std::move(externalControl));
    case MasterEnum::MapCategory::Ability:
      return std::make_unique<MapListItem_Ability>(std::move(data), std::move(externalControl));
    default: break;
  }
  // The category may have no row, in which case its number is logged instead of its name.
  const MasterData::MapCategory* row = MasterData::MapCategory::Select(data->category);
  eng::Log::Error("[InitializeItems] Unexpected mapCateogry: " +
                  (row ? row->name().ToString() : std::to_string(static_cast<int32_t>(data->category))));
  return nullptr;
}

MapListItem::MapListItem(std::shared_ptr<MapData> data, std::shared_ptr<IMapListItemExternalControl> externalControl)
    : _data(std::move(data)), _externalControl(std::move(externalControl)) {
  // The parameter was moved into _data by the initializer list, so the body has to read the
  // member.
  _mstCategory = MasterData::MapCategory::Select(_data->category);
  _name = _data->MakeName(_mstCategory);
  _iconName = eng::sys::Format("{0}{1}", _mstCategory ? _mstCategory->iconName() : std::string(),
                               static_cast<int32_t>(_data->level));
}

// Totals are kept at full price; a discount is applied on reading and must not be added in here.
void MapListItem::AddCost(int32_t time, int32_t money) {
  _timeCost += time;
  _moneyCost += money;
}

int32_t MapListItem::moneyCost() const {
  // The discount is taken once on the sum. Parts of 101 and 51 make 152 and cost 76, while halving
  // them one by one would give 50 + 25 = 75.
  return mapDiscountable() ? TimeTreasureBoxData::GetDiscountedCost(_moneyCost) : _moneyCost;
}

MapCannotUseReason MapListItem::GetCannotUseReason() const {
  const auto game = GameData::current();
  // Without a current game the answer is Money. Price is tested before the remaining uses, so a
  // map failing both reports Money.
  if (game == nullptr || !game->IsMoneyEnought(moneyCost())) return MapCannotUseReason::Money;
  if (_data->usableCount <= 0) return MapCannotUseReason::UsableCountNotEnougth;
  return MapCannotUseReason::None;
}

std::optional<std::string> MapListItem::GetCannotUseReasonText() const {
  // The call is virtual, so the two learning reasons, which the base method does not return,
  // arrive here from the derived kinds.
  switch (GetCannotUseReason()) {
    case MapCannotUseReason::Money: return LTX::World_UseMap_CannotUseReason_Money();
    case MapCannotUseReason::CannotLearnSpecial: return LTX::World_UseMap_CannotUseReason_Special();
    case MapCannotUseReason::CannotLearnAbility: return LTX::World_UseMap_CannotUseReason_Ability();
    default: return std::nullopt;
  }
}

const std::string& MapListItem::helpText() {
  // A kept text shows the price and use count of the moment it was built. If the control refuses
  // caching, each call rebuilds the string, which also changes what an earlier returned reference
  // shows.
  if (!_helpText || (_externalControl != nullptr && !_externalControl->cacheHelpText())) _helpText = BuildHelpText();
  return *_helpText;
}

std::string MapListItem::BuildHelpText() const {
  // A map that was both received by share and shared onward shows the received text, since that is
  // tested first.
  const std::string origin = givenMark()   ? LTX::World_UseMap_GetReasonShare()
                             : shareMark() ? LTX::World_UseMap_Shared()
                                           : std::string();
  std::string money = Utility::MakeMoneyText(moneyCost());
  // The amount is already discounted by moneyCost; this only wraps it in the discount wording.
  if (mapDiscountable()) money = eng::sys::Format(LTX::World_UseMap_MoneyCostFormat(), money);
  return eng::sys::Format(LTX::World_UseMap_MapDetail(), _name, _timeCost, money,
                          static_cast<int32_t>(_data->usableCount), origin);
}

bool MapListItem::newMark() const {
  return _data->newMark;
}
void MapListItem::newMark(bool on) {
  _data->newMark = on;
}
bool MapListItem::shareMark() const {
  return _data->shared;
}
bool MapListItem::givenMark() const {
  return _data->earnReason == MapEarnReason::Share;
}

std::string MapListItem::detailTitle() const {
  return _mstCategory ? _mstCategory->detailTitle().ToString() : std::string();
}

}  // namespace World::MapList
