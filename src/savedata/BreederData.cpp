/*
 * Keeps the breeder's equipment, level and skills, and opens new content as skills grow. Equipment
 * is held twice: as stored ids and a rod index, and as pointers to the rows and rod in use. OnLoad
 * rebuilds the pointers from the stored half, and the setters change both halves together.
 * DevelopSkill raises a level and passes the step to UnlockSkillFeature, which opens courses and
 * shop goods in the current game record. Levels that cost no points come from
 * InitializeSkillLevel, which both reset methods run again after taking levels away.
 */
#include "savedata/BreederData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/AppConst.h"
#include "masterdata/ADV.h"
#include "masterdata/Accessory.h"
#include "masterdata/BLvTable.h"
#include "masterdata/BSkill.h"
#include "masterdata/BSkillKind.h"
#include "masterdata/Item.h"
#include "masterdata/Rod.h"
#include "savedata/ADVOpenData.h"
#include "savedata/GameData.h"
#include "savedata/ShopOpenData.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kBreederDataFormat{F("sex", &BreederData::sex),
                                              F("equipRodIndex", &BreederData::equipRodIndex),
                                              F("skillPointConsumable", &BreederData::skillPointConsumable),
                                              F("level", &BreederData::level),
                                              F("exp", &BreederData::exp),
                                              F("skillLevelByID", &BreederData::skillLevelByID),
                                              F("skillPoint", &BreederData::skillPoint),
                                              F("boyEquipAcces", &BreederData::boyEquipAcces),
                                              F("girlEquipAcces", &BreederData::girlEquipAcces)};
}  // namespace

SAVE_RECORD_FORMAT(BreederData, kBreederDataFormat)

namespace {

using Kind = MasterEnum::BSkillKind;

// A threshold counts when the level passes it: old < T <= new.
bool Reached(int32_t threshold, int32_t oldLevel, int32_t newLevel) {
  // From level 1 to 3, thresholds 2 and 3 count. Threshold 1 does not, so content opened by an
  // earlier step is not opened again.
  return oldLevel < threshold && threshold <= newLevel;
}

const MasterData::BLvTable* LevelRow(int32_t level) {
  return MasterData::BLvTable::Select(level);
}

}  // namespace

void BreederData::Initialize(const std::shared_ptr<Inventory::Rod>& firstRod) {
  sex = Sex::Male;
  level = 1;
  equipRod = firstRod;
  equipRodIndex = 0;
  exp = 0;
  for (int32_t pos = 0; pos < AccePartsNum; ++pos) {
    SetEquipAcce(Sex::Male, pos, nullptr);
    SetEquipAcce(Sex::Female, pos, nullptr);
  }
  InitializeSkillLevel();
}

// Needs an inventory whose rod list is already loaded, since the stored index is turned into a rod
// here.
void BreederData::OnLoad(const Inventory& inventory) {
  // The arrays come from the save: an outside length is brought back to the three positions.
  boyEquipAcces.resize(AccePartsNum);
  girlEquipAcces.resize(AccePartsNum);
  // The row pointers are not stored, so they start empty and are filled from the ids below.
  boyAcceDataArray.assign(AccePartsNum, nullptr);
  girlAcceDataArray.assign(AccePartsNum, nullptr);
  // A stored level above the table's end is lowered to the last one.
  if (level > MasterData::BLvTable::maxLevel()) level = MasterData::BLvTable::maxLevel();
  equipRod = inventory.GetRod(equipRodIndex);
  if (!equipRod) {
    // An index past the rod list (a damaged or edited save) falls back to the first rod.
    equipRodIndex = 0;
    equipRod = inventory.GetRod(0);
  }
  for (int32_t pos = 0; pos < AccePartsNum; ++pos) {
    // Goes through SetEquipAcce so that an id without a master row is cleared along with its
    // pointer.
    SetEquipAcce(Sex::Male, pos, MasterData::Accessory::Select(boyEquipAcces[static_cast<size_t>(pos)]));
    SetEquipAcce(Sex::Female, pos, MasterData::Accessory::Select(girlEquipAcces[static_cast<size_t>(pos)]));
  }
}

// Gives each kind the highest level among its rows that cost no points. Levels are only raised:
// with free rows for levels 1 and 2, a kind at 0 goes to 2 and a kind at 4 stays there.
void BreederData::InitializeSkillLevel() {
  for (const MasterData::BSkill& row : MasterData::BSkill::recoards()) {
    if (static_cast<int32_t>(row.id()) == 0 || row.skillPoint() != 0) continue;
    auto it = skillLevelByID.find(row.kind());
    if (it == skillLevelByID.end() || it->second < row.level()) skillLevelByID[row.kind()] = row.level();
  }
}

void BreederData::EquipRod(const std::shared_ptr<Inventory::Rod>& rodData) {
  const auto game = GameData::current();
  // One branch is a temporary, so the expression yields a copy of the list, kept alive by the
  // reference. The copied pointers still refer to the same rods, and positions match the
  // inventory.
  const auto& rods =
      game && game->inventory ? game->inventory->_rodList : std::vector<std::shared_ptr<Inventory::Rod>>{};
  const auto it = std::find(rods.begin(), rods.end(), rodData);
  // The search compares pointers, so an equal but separate rod object is refused. On refusal the
  // old rod stays equipped.
  if (it == rods.end() || !rodData) {
    eng::Log::Error("EquipRod failed. rodData not found in rodList: " +
                    (rodData ? rodData->ToString() : std::string()));
    return;
  }
  equipRod = rodData;
  // The position is what the save keeps, so it must be set together with equipRod. A change in the
  // order of the rod list makes it point to another rod.
  equipRodIndex = static_cast<int32_t>(it - rods.begin());
}

// The one place that writes both the id and the row of a position, which keeps them in step. A
// null row or one with id 0 empties the position, and a position out of range changes nothing.
void BreederData::SetEquipAcce(Sex look, int32_t pos, const MasterData::Accessory* mstAcce) {
  if (pos < 0 || pos >= AccePartsNum) return;
  const bool empty = mstAcce == nullptr || static_cast<int32_t>(mstAcce->id()) == 0;
  IdsOf(look)[static_cast<size_t>(pos)] = empty ? MasterEnum::Accessory{} : mstAcce->id();
  RowsOf(look)[static_cast<size_t>(pos)] = empty ? nullptr : mstAcce;
}

void BreederData::EquipAcceBoy(MasterEnum::Accessory id, int32_t partsPos) {
  SetEquipAcce(Sex::Male, partsPos, MasterData::Accessory::Select(id));
}

void BreederData::EquipAcceGirl(MasterEnum::Accessory id, int32_t partsPos) {
  SetEquipAcce(Sex::Female, partsPos, MasterData::Accessory::Select(id));
}

const MasterData::Accessory* BreederData::GetEquipAcceData(Sex look, int32_t pos) const {
  const auto& rows = look == Sex::Female ? girlAcceDataArray : boyAcceDataArray;
  // Checked against the real size, so a row array that is not filled yet gives null.
  return pos >= 0 && static_cast<size_t>(pos) < rows.size() ? rows[static_cast<size_t>(pos)] : nullptr;
}

// Reads the look of the current sex, whereas GetEquipAcceData and IsEquipedAcce take the look from
// the caller.
MasterEnum::Accessory BreederData::GetEquipAcce(int32_t pos) const {
  const auto& ids = sex == Sex::Female ? girlEquipAcces : boyEquipAcces;
  return pos >= 0 && static_cast<size_t>(pos) < ids.size() ? ids[static_cast<size_t>(pos)] : MasterEnum::Accessory{};
}

bool BreederData::IsEquipedAcce(Sex look, MasterEnum::Accessory acceID) const {
  const auto& ids = look == Sex::Female ? girlEquipAcces : boyEquipAcces;
  return std::find(ids.begin(), ids.end(), acceID) != ids.end();
}

std::string BreederData::ToStringEquipedAcces() const {
  auto join = [](const std::vector<MasterEnum::Accessory>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
      const int32_t id = static_cast<int32_t>(ids[i]);
      text += (i > 0 ? ", " : "") + (id == 0 ? std::string("None") : std::to_string(id));
    }
    return text;
  };
  return "Boy:" + join(boyEquipAcces) + " | Girl:" + join(girlEquipAcces);
}

// A kind without an entry is level 0, which the other skill methods rely on.
int32_t BreederData::GetSkillLevel(MasterEnum::BSkillKind skillKind) const {
  const auto it = skillLevelByID.find(skillKind);
  return it == skillLevelByID.end() ? 0 : it->second;
}

int32_t BreederData::GetSkillEffValue(MasterEnum::BSkillKind skillKind) const {
  const int32_t skillLevel = GetSkillLevel(skillKind);
  if (skillLevel == 0) return 0;
  const MasterData::BSkill* row = MasterData::BSkill::Select(skillKind, skillLevel);
  return row != nullptr ? row->effValue() : 0;
}

float BreederData::GetSkillEffValuePercent(MasterEnum::BSkillKind skillKind) const {
  // The effect value is in whole percent: 25 gives 0.25.
  return static_cast<float>(GetSkillEffValue(skillKind)) / 100.0f;
}

void BreederData::ConsumeSkillPoint(int32_t sp) {
  // Stops at zero: with 3 points left, a cost of 5 leaves 0.
  skillPoint = std::max(0, skillPoint - sp);
}

// Takes no points itself; ConsumeSkillPoint does that. The old level is read before the change
// because UnlockSkillFeature needs both ends of the step.
void BreederData::DevelopSkill(MasterEnum::BSkillKind skillKind) {
  const int32_t oldLevel = GetSkillLevel(skillKind);
  skillLevelByID[skillKind] = oldLevel + 1;
  UnlockSkillFeature(skillKind, oldLevel, oldLevel + 1);
}

void BreederData::UnlockSkillFeature(MasterEnum::BSkillKind skillKind, int32_t oldLevel, int32_t newLevel) {
  const auto game = GameData::current();
  if (!game) return;
  if (skillKind == Kind::BSkillKind_ADVDest && game->advOpenData) {
    for (const MasterData::ADV& course : MasterData::ADV::recoards()) {
      // The row with id 0 is no course and is skipped.
      if (static_cast<int32_t>(course.id()) != 0 && Reached(course.BSkillLevel(), oldLevel, newLevel)) {
        game->advOpenData->OpenNew(course.id());
      }
    }
  } else if (skillKind == Kind::BSkillKind_Shop && game->shopOpenData) {
    ShopOpenData& shop = *game->shopOpenData;
    for (const MasterData::Rod& rod : MasterData::Rod::recoards()) {
      // Rods must also belong to a release no later than this one; items are tested by level
      // alone.
      if (Reached(rod.BSkillLevel(), oldLevel, newLevel) && rod.releaseVer() <= AppConst::ReleaseVersion) {
        shop.OpenNewRod(static_cast<int32_t>(rod.id()));
      }
    }
    for (const MasterData::Item& item : MasterData::Item::recoards()) {
      if (!Reached(item.BSkillLevel(), oldLevel, newLevel)) continue;
      const int32_t id = static_cast<int32_t>(item.id());
      switch (item.category()) {
        case MasterEnum::ItemCategory::ItemCategory_Ability: shop.OpenNewAbility(id); break;
        case MasterEnum::ItemCategory::ItemCategory_Special: shop.OpenNewSpecial(id); break;
        case MasterEnum::ItemCategory::ItemCategory_Food: shop.OpenNewFood(id); break;
        // Items of other categories are not opened by the shop skill.
        default: break;
      }
    }
  }
}

// Sets the flag when at least one kind has a next level that the points can pay for, and stops at
// the first. Neither ConsumeSkillPoint nor DevelopSkill refreshes the flag, so run this after
// points or levels change.
void BreederData::UpdateSkillPointConsumable() {
  skillPointConsumable = false;
  for (const MasterData::BSkillKind& kind : MasterData::BSkillKind::recoards()) {
    if (static_cast<int32_t>(kind.id()) == 0) continue;
    const bool learned = IsSkillLearned(kind.id());
    const int32_t current = GetSkillLevel(kind.id());
    if (learned && current == kind.maxLevel()) continue;
    // A kind not yet learned is priced by its level 1 row, a learned one by the row after its
    // current level.
    const MasterData::BSkill* next = MasterData::BSkill::Select(kind.id(), learned ? current + 1 : 1);
    if (next != nullptr && skillPoint >= next->skillPoint()) {
      skillPointConsumable = true;
      return;
    }
  }
}

void BreederData::ResetSkill() {
  // Read before the levels are cleared, because the course reset below still needs it.
  const int32_t advDestLevel = GetSkillLevel(Kind::BSkillKind_ADVDest);
  skillPoint = 0;
  for (const MasterData::BLvTable& row : MasterData::BLvTable::recoards()) {
    // Points are summed anew from the levels already passed, so spent points come back: at level 3
    // the rows of levels 1 and 2 count. The rows must come in level order for this stop to work.
    if (row.level() == level) break;
    skillPoint += row.skillPoint();
  }
  const auto game = GameData::current();
  if (game) {
    if (game->shopOpenData) game->shopOpenData->Initialize();
    if (game->advOpenData) game->advOpenData->Reset(advDestLevel);
    game->autoBattle = false;
  }
  skillLevelByID.clear();
  InitializeSkillLevel();
}

void BreederData::ResetShopSkillForUpdateOver_v120() {
  static constexpr int32_t kRefundByLevel[] = {0, 1, 2, 4, 6, 8, 10, 10, 10};
  const int32_t shopLevel = GetSkillLevel(Kind::BSkillKind_Shop);
  int32_t refund = 0;
  // Levels past the table's nine have no refund.
  for (int32_t i = 0; i < shopLevel && i < 9; ++i) refund += kRefundByLevel[i];
  skillPoint += refund;
  eng::Log::Info("ResetShopSkillForUpdateOver_v120: ConsumeSP:" + std::to_string(refund) +
                 ", SP:" + std::to_string(skillPoint));
  skillLevelByID[Kind::BSkillKind_Shop] = 0;
  // Runs after the level is set to 0, so the shop skill rises again to its highest free level, if
  // it has one.
  InitializeSkillLevel();
  const auto game = GameData::current();
  if (game && game->shopOpenData) game->shopOpenData->Initialize();
}

int32_t BreederData::NextLevelTotalExp() const {
  const MasterData::BLvTable* row = LevelRow(level);
  return row != nullptr ? row->totalExp() : 0;
}

// Returns -1 at the top level, where there is no next one, so callers must not take the result as
// an amount without testing it.
int32_t BreederData::NextLevelNeedExp() const {
  if (level >= MasterData::BLvTable::maxLevel()) return -1;
  return NextLevelTotalExp() - exp;
}

float BreederData::NextLevelNeedRate() const {
  if (level >= MasterData::BLvTable::maxLevel()) return 0.0f;
  const MasterData::BLvTable* row = LevelRow(level);
  if (row == nullptr || row->nextExp() <= 0) return 0.0f;
  // The share still missing, turned into the share gained below. With totalExp 300, nextExp 100
  // and exp 275, 25 are missing, x is 0.25 and the result 0.75. Exp beyond the total makes x
  // negative and gives 1.
  const float x = static_cast<float>(NextLevelNeedExp()) / static_cast<float>(row->nextExp());
  return x < 0.0f ? 1.0f : 1.0f - std::min(x, 1.0f);
}
