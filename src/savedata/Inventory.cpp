/*
 * Keeps the player's holdings and the rules for changing them. AddItem looks up the item's row
 * first, then sends the amount by category or id to the map list, to the current GameData or to
 * the item's own count. Rods and maps sit in lists in the order they were added, and contract
 * placements are keyed by position. An ultimate rod's help text and effect rows are derived and
 * not saved, so Rod::OnLoad has to run once the id and effects are set, whether the rod is drawn,
 * read from a save or taken from a dictionary.
 */
#include "savedata/Inventory.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/AppConst.h"
#include "foundation/DataDict.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/ContractItem.h"
#include "masterdata/Item.h"
#include "masterdata/Rod.h"
#include "masterdata/RodEffect.h"
#include "savedata/GameData.h"
#include "savedata/TreasurePossessionInventory.h"
#include "savedata/UtilityMap.h"

namespace {
using savefmt::F;
// The members carry no keys here, so their order is what ties them to the saved values; reordering
// them would misread existing saves. The cached row, effect rows and help text are left out
// because OnLoad and mstRod() bring them back.
const savefmt::PositionalFormat kInventoryRodFormat{&Inventory::Rod::ID, &Inventory::Rod::newMark,
                                                    &Inventory::Rod::effects};
const savefmt::PositionalFormat kInventoryItemFormat{&Inventory::Item::ID, &Inventory::Item::num,
                                                     &Inventory::Item::newMark};
const savefmt::KeyedFormat kInventoryMapFixedFIFOFormat{F("_uidArray", &Inventory::MapFixedFIFO::_uidArray),
                                                        F("_head", &Inventory::MapFixedFIFO::_head),
                                                        F("_count", &Inventory::MapFixedFIFO::_count)};
// These fields are matched by the quoted keys, so a key has to stay as it is even if the member is
// renamed.
const savefmt::KeyedFormat kInventoryFormat{F("_rodList", &Inventory::_rodList), F("_itemDict", &Inventory::_itemDict),
                                            F("_mapList", &Inventory::_mapList),
                                            F("_sharedMapBlackList", &Inventory::_sharedMapBlackList),
                                            F("_contractItemByPosition", &Inventory::_contractItemByPosition)};
}  // namespace

SAVE_RECORD_FORMAT(Inventory::Rod, kInventoryRodFormat)
SAVE_RECORD_FORMAT(Inventory::Item, kInventoryItemFormat)
SAVE_RECORD_FORMAT(Inventory::MapFixedFIFO, kInventoryMapFixedFIFOFormat)
SAVE_RECORD_FORMAT(Inventory, kInventoryFormat)

namespace {
constexpr auto kFirstRod = MasterEnum::Rod::Rod_0001;
constexpr auto kFirstItem = MasterEnum::Item::Item_0701;
}  // namespace

std::shared_ptr<Inventory::Rod> Inventory::Rod::Create(MasterEnum::Rod id) {
  auto rod = std::make_shared<Rod>();
  rod->ID = id;
  rod->newMark = true;
  rod->OnLoad();
  return rod;
}

std::shared_ptr<Inventory::MapFixedFIFO> Inventory::MapFixedFIFO::Create(int32_t length) {
  auto ring = std::make_shared<MapFixedFIFO>();
  ring->_uidArray.resize(static_cast<size_t>(length));
  return ring;
}

// Goes through AddRod and AddItem, so the first rod and item get their new marks like any later
// gain.
void Inventory::Initialize() {
  AddRod(kFirstRod);
  AddItem(kFirstItem, 1);
  _sharedMapBlackList = MapFixedFIFO::Create(SharedMapBlackListLength);
}

void Inventory::OnLoad() {
  // A save may come without the ring; making an empty one here lets AddMapBlackList record ids
  // from then on.
  if (!_sharedMapBlackList) _sharedMapBlackList = MapFixedFIFO::Create(SharedMapBlackListLength);
  for (const auto& rod : _rodList) {
    if (rod) rod->OnLoad();
  }
}

int32_t Inventory::GetItemNum(MasterEnum::Item id) const {
  const auto it = _itemDict.find(id);
  return it == _itemDict.end() ? 0 : it->second->num;
}

// An index outside the list gives null, which is how GetRodForShop can pass on the -1 of a failed
// search.
std::shared_ptr<Inventory::Rod> Inventory::GetRod(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= _rodList.size()) return nullptr;
  return _rodList[static_cast<size_t>(index)];
}

// ---- Rods ----

void Inventory::Rod::OnLoad() {
  // Only ultimate rods need text of their own, since their effects differ from rod to rod; a
  // normal rod reads its text from the row.
  if (MasterData::Rod::IsUltimateRod(ID)) MakeUltimateRodHelpText();
}

// The row is cached on the first successful lookup and never refreshed, so ID must have its final
// value before this is called. A failed lookup is not remembered and is tried again next time.
const MasterData::Rod* Inventory::Rod::mstRod() const {
  if (_mstRod == nullptr) _mstRod = MasterData::Rod::Select(ID);
  return _mstRod;
}

// The test is whether a list was set, not whether it has entries: an ultimate rod with an empty
// list returns that empty list and does not fall back to the row. The static empty list gives the
// reference something lasting to point at when there is no row.
const std::vector<MasterEnum::RodEffect>& Inventory::Rod::GetEffects() const {
  static const std::vector<MasterEnum::RodEffect> kNone;
  if (effects) return *effects;
  return mstRod() != nullptr ? mstRod()->effects() : kNone;
}

const std::vector<const MasterData::RodEffect*>& Inventory::Rod::mstEffects() const {
  static const std::vector<const MasterData::RodEffect*> kNone;
  if (_mstEffects) return *_mstEffects;
  return mstRod() != nullptr ? mstRod()->mstEffects() : kNone;
}

const std::string& Inventory::Rod::helpText() const {
  static const std::string kNone;
  if (_helpText) return *_helpText;
  return mstRod() != nullptr ? mstRod()->helpText() : kNone;
}

// Stores finished text and effect rows, which helpText() and mstEffects() then prefer over the
// row's. The text is fixed in the language current at this moment, so it has to be made again
// through RemakeUltimateRodHelpText to follow a language change. Without a row the earlier values
// stay.
void Inventory::Rod::MakeUltimateRodHelpText() {
  const MasterData::Rod* row = mstRod();
  if (row == nullptr) return;
  auto [lines, rows] = MasterData::Rod::MakeHelpText(GetEffects(), row->rare());
  _helpText = row->name().current + "\n" + lines;
  _mstEffects = std::move(rows);
}

std::string Inventory::Rod::ToString() const {
  std::string text =
      "(Ultimate ID:" + std::to_string(static_cast<int32_t>(ID)) + ", new:" + (newMark ? "True" : "False");
  const auto& list = GetEffects();
  for (size_t i = 0; i < list.size(); ++i) {
    text += ", eff" + std::to_string(i) + ":" + std::to_string(static_cast<int32_t>(list[i]));
  }
  return text + ")\n";
}

// Id 0 and a rod already owned are ignored silently. The ownership test comes first, so the error
// is logged only for an ultimate id that is not yet in the list.
void Inventory::AddRod(MasterEnum::Rod id) {
  if (static_cast<int32_t>(id) == 0 || GetRodIndexForShop(id) >= 0) return;
  if (MasterData::Rod::IsUltimateRod(id)) {
    eng::Log::Error("UltimateRodはAddRod経由ではなく専用のリストに追加します。");
    return;
  }
  _rodList.push_back(CreateRod(id));
}

// No duplicate test here: several ultimate rods may share one id and differ only in their drawn
// effects.
void Inventory::AddRod(std::shared_ptr<Rod> rod) {
  _rodList.push_back(std::move(rod));
}

std::shared_ptr<Inventory::Rod> Inventory::CreateRod(MasterEnum::Rod id) {
  return Rod::Create(id);
}

// Draws up to two effects by weight, the second from the rows outside the first one's category.
// With categories 1, 1 and 2 and weights 30, 10 and 60, the first draw is out of 100; if it lands
// in category 1, only the last row is left and the second draw is out of 60.
std::shared_ptr<Inventory::Rod> Inventory::CreateUltimateRod(MasterEnum::Rod id) {
  auto rod = std::make_shared<Rod>();
  rod->ID = id;
  rod->newMark = true;
  // Sets an empty list before drawing, so GetEffects reads the drawn effects and not the row's,
  // even if nothing can be drawn.
  rod->effects.emplace();
  int32_t avoidCategory = 0;
  bool first = true;
  for (int slot = 0; slot < 2; ++slot) {
    std::vector<const MasterData::RodEffect*> candidates;
    std::vector<int32_t> weights;
    int32_t total = 0;
    for (const auto& row : MasterData::RodEffect::recoards()) {
      if (static_cast<int32_t>(row.id()) == 0 || !row.canBeUltimate()) continue;
      // Skipped in the first round, because avoidCategory holds no real category until something
      // has been drawn.
      if (!first && row.category() == avoidCategory) continue;
      candidates.push_back(&row);
      weights.push_back(row.ratio());
      // The total covers just the rows kept as candidates, so the weights and their sum stay in
      // step for the lottery.
      total += row.ratio();
    }
    // No effect qualifies: the slot stays out rather than repeat a category.
    if (candidates.empty()) break;
    const MasterData::RodEffect* drawn =
        Utility::SafeGetArrayElem(candidates, Utility::LotteryByRateArray(weights, total));
    rod->effects->push_back(drawn->id());
    avoidCategory = drawn->category();
    first = false;
  }
  // Has to follow the draws, since the help text is built from the effects present at this point.
  rod->OnLoad();
  return rod;
}

// Gives the first match in list order, or -1. Where several ultimate rods share an id, the later
// ones are not reachable this way.
int32_t Inventory::GetRodIndexForShop(MasterEnum::Rod id) const {
  for (size_t i = 0; i < _rodList.size(); ++i) {
    if (_rodList[i] && _rodList[i]->ID == id) return static_cast<int32_t>(i);
  }
  return -1;
}

std::shared_ptr<Inventory::Rod> Inventory::GetRodForShop(MasterEnum::Rod id) const {
  return GetRod(GetRodIndexForShop(id));
}

int32_t Inventory::GetUltimateRodNum() const {
  return static_cast<int32_t>(std::count_if(_rodList.begin(), _rodList.end(), [](const auto& rod) {
    return rod && rod->mstRod() != nullptr && rod->mstRod()->ultimateRod();
  }));
}

// Two normal medal rods and three ultimate medal rods give 3: one for each normal rod and one for
// the ultimate rods together.
int32_t Inventory::RodNumForMedal() const {
  int32_t num = 0;
  bool ultimateCounted = false;
  for (const auto& rod : _rodList) {
    const MasterData::Rod* row = rod ? rod->mstRod() : nullptr;
    if (row == nullptr || !row->forMedal()) continue;
    if (row->ultimateRod()) {
      if (ultimateCounted) continue;
      ultimateCounted = true;
    }
    ++num;
  }
  return num;
}

// Starts from the basic time and adds the burst time of each rod that has a row, so ultimate rods
// sharing an id each add theirs.
float Inventory::CalculateRodBurstTime() const {
  float seconds = VarietyParam::instance().RodBurstEnabledBasicTimeSeconds;
  for (const auto& rod : _rodList) {
    if (rod && rod->mstRod() != nullptr) seconds += rod->mstRod()->burstTime();
  }
  return seconds;
}

// The row is not needed for the test: IsUltimateRod works on the id, and a rod without a row keeps
// its text.
void Inventory::RemakeUltimateRodHelpText() {
  for (const auto& rod : _rodList) {
    if (rod && MasterData::Rod::IsUltimateRod(rod->ID)) rod->MakeUltimateRodHelpText();
  }
}

// ---- Items ----

std::shared_ptr<Inventory::Item> Inventory::GetItem(MasterEnum::Item id) {
  auto& slot = _itemDict[id];
  if (!slot) {
    slot = std::make_shared<Item>();
    slot->ID = id;
    slot->newMark = true;
  }
  return slot;
}

// The return value tells whether the id has a row, not whether an amount was changed: a full stack
// still returns the row.
const MasterData::Item* Inventory::AddItem(MasterEnum::Item id, int32_t num) {
  const MasterData::Item* row = MasterData::Item::Select(id);
  if (row == nullptr) return nullptr;
  // Maps are separate objects and have no count, so num becomes that many new maps, and they leave
  // before an item record is made. A num of 0 or less creates none.
  if (row->category() == MasterEnum::ItemCategory::ItemCategory_Map) {
    const auto [category, level] = Utility::MakeMapCategoryAndLevel(id);
    for (int32_t i = 0; i < num; ++i) AddMap(Utility::CreateMapData(category, level));
    return row;
  }
  const auto item = GetItem(id);
  // Summed in 64 bits so that a large num cannot overflow before the clamp: 50 held and -80 added
  // gives -30, which is stored as 0.
  const int64_t sum = int64_t{item->num} + num;
  if (row->category() == MasterEnum::ItemCategory::ItemCategory_Treasure) {
    item->num = static_cast<int16_t>(std::clamp<int64_t>(sum, 0, VarietyParam::instance().TreasureMaxPossessNum));
    // Called after the new count is stored, and only for treasures.
    TreasurePossessionInventory::instance()->UpdateNum(id);
    return row;
  }
  const auto game = GameData::current();
  if (id == AppConst::DailyPointItemID) {
    // Daily points live in GameData and are cut at DailyPointMax; the item's own count is left
    // alone, as it is for gold. With no current game the amount goes nowhere.
    if (game) game->dailyPoint = std::min<int64_t>(game->dailyPoint + num, GameData::DailyPointMax);
  } else if (id == AppConst::GoldItemID) {
    if (game) game->AddMoney(num, true);
  } else {
    item->num = static_cast<int16_t>(std::clamp<int64_t>(sum, 0, AppConst::ItemMaxNum));
    if (row->category() == MasterEnum::ItemCategory::ItemCategory_Contract) {
      const MasterData::ContractItem* contract = MasterData::ContractItem::Select(id);
      if (contract == nullptr) {
        eng::Log::Error("AddItem: ContractItem.Select not found. mstItem.Id:" +
                        std::to_string(static_cast<int32_t>(id)));
      } else if (GetPutContractItem(contract->position()) == MasterEnum::ContractItem{}) {
        _contractItemByPosition[contract->position()] = contract->id();
      }
    }
  }
  return row;
}

void Inventory::AddAccessory(MasterEnum::Accessory id) {
  AddItem(MasterData::Item::ConvertID(id), 1);
}

bool Inventory::HasAccessory(MasterEnum::Accessory id) const {
  return GetItemNum(MasterData::Item::ConvertID(id)) > 0;
}

// ---- Maps ----

void Inventory::AddMap(std::shared_ptr<MapData> map) {
  if (static_cast<int32_t>(_mapList.size()) >= AppConst::MapMaxNum && !_mapList.empty()) {
    eng::Log::Info("_mapList.Count == AppConst.MapMaxNum, drop oldest map: " +
                   (_mapList.front() ? _mapList.front()->ToString() : std::string()));
    _mapList.erase(_mapList.begin());
  }
  _mapList.push_back(std::move(map));
}

std::shared_ptr<MapData> Inventory::FindMapData(const std::string& uid) const {
  for (const auto& map : _mapList) {
    if (map && map->UID == uid) return map;
  }
  return nullptr;
}

// Removes all maps with this uid, not just the first; null entries stay.
void Inventory::RemoveMapData(const std::string& uid) {
  std::erase_if(_mapList, [&](const auto& map) { return map && map->UID == uid; });
}

void Inventory::AddMapBlackList(const std::string& uid) {
  if (_sharedMapBlackList) _sharedMapBlackList->Add(uid);
}

// True for a map now held as well as for an id in the ring, so a held map counts as seen even if
// it was never added to the ring.
bool Inventory::CheckMapBlackList(const std::string& uid) const {
  return FindMapData(uid) != nullptr || (_sharedMapBlackList && _sharedMapBlackList->Contains(uid));
}

bool Inventory::ExistsNewMap() const {
  return std::any_of(_mapList.begin(), _mapList.end(), [](const auto& map) { return map && map->newMark; });
}

void Inventory::MapFixedFIFO::Add(const std::string& uid) {
  if (_uidArray.empty()) return;
  const auto length = static_cast<int32_t>(_uidArray.size());
  // A loaded ring may carry any head; it is brought back into the array first.
  _head = ((_head % length) + length) % length;
  // The slot under the head is the next free one or, once the ring is full, the oldest. With
  // length 1000, a loaded head of -1 becomes 999, the id goes into slot 999 and the head moves to
  // 0.
  _uidArray[static_cast<size_t>(_head)] = uid;
  _head = (_head + 1) % length;
  // The count stops at the length: the 1001st id overwrites a slot and leaves it at 1000. A
  // negative loaded count is treated as 0.
  _count = std::min(std::max(_count, 0) + 1, length);
}

// Slots fill from 0 upwards, so the first _count of them are the used ones whatever the head is.
// The bounds keep a loaded count from reading past the array.
bool Inventory::MapFixedFIFO::Contains(const std::string& uid) const {
  const size_t n = std::min(static_cast<size_t>(std::max(_count, 0)), _uidArray.size());
  for (size_t i = 0; i < n; ++i) {
    if (_uidArray[i] == uid) return true;
  }
  return false;
}

// ---- Contract items ----

MasterEnum::ContractItem Inventory::GetPutContractItem(int32_t position) const {
  const auto it = _contractItemByPosition.find(position);
  return it == _contractItemByPosition.end() ? MasterEnum::ContractItem{} : it->second;
}

// An id without a contract row is never placed; the test on the row also keeps the position from
// being read through null.
bool Inventory::IsPutContractItem(MasterEnum::Item id) const {
  const MasterData::ContractItem* contract = MasterData::ContractItem::Select(id);
  return contract != nullptr && GetPutContractItem(contract->position()) == contract->id();
}

void Inventory::PutContractItem(MasterEnum::Item id) {
  if (const MasterData::ContractItem* contract = MasterData::ContractItem::Select(id)) {
    _contractItemByPosition[contract->position()] = contract->id();
  }
}

// The effects are written for ultimate rods only, and always for them, because FromDictionary
// refuses an ultimate rod without the list.
nlohmann::ordered_json Inventory::Rod::ToDictionary() const {
  nlohmann::ordered_json dict;
  dict["id"] = static_cast<int32_t>(ID);
  if (MasterData::Rod::IsUltimateRod(ID)) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (MasterEnum::RodEffect effect : GetEffects()) list.push_back(static_cast<int32_t>(effect));
    dict["effects"] = list;
  }
  return dict;
}

std::shared_ptr<Inventory::Rod> Inventory::Rod::FromDictionary(const nlohmann::ordered_json& dict) {
  const Network::DataDict reader(dict);
  auto rod = std::make_shared<Rod>();
  rod->ID = static_cast<MasterEnum::Rod>(reader.GetInt("id"));
  // Checked through Select and not mstRod(), so the row is not cached before the id is settled.
  // The ultimate test below then works on the replaced id.
  if (MasterData::Rod::Select(rod->ID) == nullptr) rod->ID = AppConst::InitialEquipRod;
  if (MasterData::Rod::IsUltimateRod(rod->ID)) {
    const auto ids = reader.GetIntArray("effects");
    if (!ids) throw Network::DataError("an ultimate rod without effects");
    rod->effects.emplace();
    for (const int32_t id : *ids) {
      // The limit counts accepted effects, not ids read: an unknown id followed by three known
      // ones yields the first two known ones.
      if (rod->effects->size() >= 2) break;
      const auto effect = static_cast<MasterEnum::RodEffect>(id);
      if (MasterData::RodEffect::Select(effect) != nullptr) rod->effects->push_back(effect);
    }
  }
  rod->OnLoad();
  return rod;
}
