/*
 * Links item rows to their accessories, builds the two shop lists, and converts between item ids
 * and accessory or dragon race ids. The conversions are plain offsets: accessories count from a
 * start read out of the category table, treasures from a fixed constant. Preprocess looks up
 * categories and accessories, so those tables have to be loaded before it runs. The shop lists
 * point into the item rows and are replaced as a whole at the end.
 */
#include "masterdata/Item.h"

#include <algorithm>

#include "engine/core/ProcessStatic.h"
#include "foundation/AppConst.h"
#include "masterdata/Accessory.h"
#include "masterdata/DragonRace.h"
#include "masterdata/ItemCategory.h"

namespace MasterData {

namespace {
// Treasure item ids are the race's sequence number plus this.
constexpr int32_t kTreasureItemOffset = 400;

struct ItemLists {
  std::vector<const Item*> shop;
  std::vector<const Item*> dpShop;
};
eng::ProcessStatic<ItemLists>& Lists() {
  static eng::ProcessStatic<ItemLists> lists;
  return lists;
}
eng::ProcessStatic<int32_t>& AcceIDStart() {
  static eng::ProcessStatic<int32_t> start(-1);
  return start;
}

// Stable, so items with the same shopOrder keep their table order.
void SortByShopOrder(std::vector<const Item*>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const Item* a, const Item* b) { return a->shopOrder() < b->shopOrder(); });
}
}  // namespace

const std::vector<const Item*>& Item::shopOrderRecords() {
  return Lists()->shop;
}
const std::vector<const Item*>& Item::dpShopOrderRecords() {
  return Lists()->dpShop;
}

// Computed once per process from the category table, as the accessory block never moves.
int32_t Item::acceIDStart() {
  int32_t& start = *AcceIDStart();
  // -1 marks a start not found yet. If the category row is missing it stays -1, and the next call
  // looks again.
  if (start < 0) {
    const ItemCategory* category = ItemCategory::Select(MasterEnum::ItemCategory::ItemCategory_Accessory);
    // With an idStart of 601 the start is 600, so accessory 5 is item 605 and back.
    if (category) start = category->idStart() - 1;
  }
  return start;
}

MasterEnum::Accessory Item::ConvertToAcceID(MasterEnum::Item itemID) {
  return static_cast<MasterEnum::Accessory>(static_cast<int32_t>(itemID) - acceIDStart());
}

MasterEnum::Item Item::ConvertID(MasterEnum::Accessory acceID) {
  return static_cast<MasterEnum::Item>(static_cast<int32_t>(acceID) + acceIDStart());
}

bool Item::IsAccessoryID(MasterEnum::Item itemID) {
  int32_t acce = static_cast<int32_t>(ConvertToAcceID(itemID));
  // Accessory ids run from 1 to 99; with a start of 600 that accepts items 601 to 699.
  return acce >= 1 && acce <= 99;
}

MasterEnum::Item Item::ConvertID(MasterEnum::DragonRace raceID) {
  const DragonRace* race = DragonRace::Select(raceID);
  // An unknown race counts as sequence number 0, which gives item id 400.
  return ConvertFromRaceSeqNum(race ? race->seqNumber() : 0);
}

MasterEnum::Item Item::ConvertFromRaceSeqNum(int32_t seqNumber) {
  return static_cast<MasterEnum::Item>(seqNumber + kTreasureItemOffset);
}

int32_t Item::ConvertToRaceSeqNum(MasterEnum::Item itemID) {
  return static_cast<int32_t>(itemID) - kTreasureItemOffset;
}

MasterEnum::DragonRace Item::ConvertToRaceID(MasterEnum::Item itemID) {
  const DragonRace* race = DragonRace::SelectBySeqNumber(ConvertToRaceSeqNum(itemID));
  // Items that match no race, such as those outside the treasure block, end up here with None.
  return race ? race->id() : MasterEnum::DragonRace::None;
}

void Item::Preprocess() {
  ItemLists lists;
  for (Item& row : mutableRows()) {
    if (row.id_ == MasterEnum::Item::None) continue;
    row.mstAcce_ = row.category_ == MasterEnum::ItemCategory::ItemCategory_Accessory
                       ? Accessory::Select(ConvertToAcceID(row.id_))
                       : nullptr;
    // BSkillLevel alone decides whether an item is in the shop list; price plays no part.
    if (row.BSkillLevel_ > 0) lists.shop.push_back(&row);
    // A price of 0 still lists the item; only a negative one keeps it out.
    if (row.dpShopPrice_ >= 0 && row.dpShopReleaseVer_ <= AppConst::ReleaseVersion) lists.dpShop.push_back(&row);
  }
  SortByShopOrder(lists.shop);
  SortByShopOrder(lists.dpShop);
  *Lists() = std::move(lists);
}

}  // namespace MasterData
