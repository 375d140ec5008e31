/*
 * Declares the item table with its finished texts, its accessory link, the shop lists and the id
 * conversions. Columns hold raw data; name_, help_ and mstAcce_ are derived and start out empty.
 * Preprocess sets the accessory link and the shop lists, while the texts come in separately
 * through SetName and SetHelp. Read the derived members only after those steps.
 */
#pragma once
#include <string>
#include <vector>

#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/Accessory.h"
#include "foundation/MasterEnum/DragonRace.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/ItemCategory.h"
#include "foundation/MasterEnum/ItemSubCategory.h"
#include "foundation/MasterEnum/Special.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

class Accessory;

// orgName of a book is a format whose {0} is the book's ability or special name; orgHelp of a treasure
// a format whose {0} is the possession limit.
#define MASTER_COLUMNS_Item(C)                \
  C(MasterEnum::Item, id)                     \
  C(int32_t, value)                           \
  C(Lstring, orgName)                         \
  C(MasterEnum::ItemCategory, category)       \
  C(MasterEnum::ItemSubCategory, subCategory) \
  C(int32_t, rare)                            \
  C(int32_t, foodLimitLv)                     \
  C(int32_t, price)                           \
  C(int32_t, HPAdd)                           \
  C(int32_t, POWAdd)                          \
  C(int32_t, HITAdd)                          \
  C(int32_t, DEFAdd)                          \
  C(int32_t, AVOAdd)                          \
  C(int32_t, SPDAdd)                          \
  C(int32_t, turnAdd)                         \
  C(MasterEnum::Ability, ability)             \
  C(MasterEnum::Special, special)             \
  C(int32_t, money)                           \
  C(Lstring, orgHelp)                         \
  C(std::string, iconName)                    \
  C(int32_t, BSkillLevel)                     \
  C(int32_t, shopOrder)                       \
  C(int32_t, dpShopPrice)                     \
  C(int32_t, dpShopReleaseVer)

class Item {
  MASTER_RECORD(Item, MASTER_COLUMNS_Item)
  MASTER_TABLE(Item, MasterEnum::Item, id)

 public:
  // The finished name, not the orgName format; empty until SetName has run.
  const std::string& name() const { return name_; }
  const std::string& help() const { return help_; }
  // Null for items outside the accessory category, and for all items before Preprocess.
  const Accessory* mstAcce() const { return mstAcce_; }
  // Gold and DP are items with fixed ids, told apart by id rather than by category.
  bool isGold() const { return id_ == MasterEnum::Item::Item_0501; }
  bool isDP() const { return id_ == MasterEnum::Item::Item_0502; }

  void SetName(std::string name) { name_ = std::move(name); }
  void SetHelp(std::string help) { help_ = std::move(help); }

  // Both lists are sorted by shopOrder and stay empty until Preprocess.
  static const std::vector<const Item*>& shopOrderRecords();
  static const std::vector<const Item*>& dpShopOrderRecords();

  // Pure arithmetic with no range check: an item outside the accessory block gives a meaningless
  // id, so ask IsAccessoryID first.
  static MasterEnum::Accessory ConvertToAcceID(MasterEnum::Item itemID);
  static MasterEnum::Item ConvertID(MasterEnum::Accessory acceID);
  static bool IsAccessoryID(MasterEnum::Item itemID);
  // Gives the race's treasure item. The parameter type alone picks between this and the accessory
  // overload.
  static MasterEnum::Item ConvertID(MasterEnum::DragonRace raceID);
  static MasterEnum::Item ConvertFromRaceSeqNum(int32_t seqNumber);
  // Inverse of ConvertFromRaceSeqNum: item 407 gives 7, and 7 gives 407. Items below 401 give zero
  // or less.
  static int32_t ConvertToRaceSeqNum(MasterEnum::Item itemID);
  static MasterEnum::DragonRace ConvertToRaceID(MasterEnum::Item itemID);

  static void Preprocess();

 private:
  friend class MasterDataExtension;
  // One less than the first accessory item id, because accessory ids start at 1.
  static int32_t acceIDStart();

  std::string name_;
  std::string help_;
  // Points to a row of the accessory table without owning it.
  const Accessory* mstAcce_ = nullptr;
};
MASTER_TABLE_ALIAS(Item)

}  // namespace MasterData
