#pragma once
// The player character: which look is played, level, experience, breeder skills and what it wears.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Sex.h"
#include "savedata/Inventory.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

namespace MasterData {
class Accessory;
}

class BreederData {
 public:
  static constexpr int32_t AccePartsNum = 3;

  Sex sex = Sex::Male;
  int32_t equipRodIndex = 0;
  bool skillPointConsumable = false;
  int32_t level = 1;
  int32_t exp = 0;
  std::map<MasterEnum::BSkillKind, int32_t> skillLevelByID;
  int32_t skillPoint = 0;
  std::vector<MasterEnum::Accessory> boyEquipAcces = std::vector<MasterEnum::Accessory>(AccePartsNum);
  std::vector<MasterEnum::Accessory> girlEquipAcces = std::vector<MasterEnum::Accessory>(AccePartsNum);

  std::shared_ptr<Inventory::Rod> equipRod;  // not stored: found again from equipRodIndex
  // Not stored: the rows of the worn accessories, none where nothing is worn.
  std::vector<const MasterData::Accessory*> boyAcceDataArray = std::vector<const MasterData::Accessory*>(AccePartsNum);
  std::vector<const MasterData::Accessory*> girlAcceDataArray = std::vector<const MasterData::Accessory*>(AccePartsNum);

  static constexpr int32_t ExpMax = 999999999;

  void Initialize(const std::shared_ptr<Inventory::Rod>& firstRod);
  void OnLoad(const Inventory& inventory);
  // Every skill whose level rows cost nothing is learned at that level.
  void InitializeSkillLevel();

  void EquipRod(const std::shared_ptr<Inventory::Rod>& rodData);
  void SetEquipAcce(Sex look, int32_t pos, const MasterData::Accessory* mstAcce);
  void EquipAcceBoy(MasterEnum::Accessory id, int32_t partsPos);
  void EquipAcceGirl(MasterEnum::Accessory id, int32_t partsPos);
  const MasterData::Accessory* GetEquipAcceData(Sex look, int32_t pos) const;
  // The id worn at that position by the current look; 0 when empty.
  MasterEnum::Accessory GetEquipAcce(int32_t pos) const;
  bool IsEquipedAcce(Sex look, MasterEnum::Accessory acceID) const;
  std::string ToStringEquipedAcces() const;

  bool IsSkillLearned(MasterEnum::BSkillKind skillKind) const { return skillLevelByID.count(skillKind) > 0; }
  int32_t GetSkillLevel(MasterEnum::BSkillKind skillKind) const;
  int32_t GetSkillEffValue(MasterEnum::BSkillKind skillKind) const;
  float GetSkillEffValuePercent(MasterEnum::BSkillKind skillKind) const;
  void ConsumeSkillPoint(int32_t sp);
  // One level up (an unlearned kind to level 1) and what the new level opens; the caller pays.
  void DevelopSkill(MasterEnum::BSkillKind skillKind);
  void UnlockSkillFeature(MasterEnum::BSkillKind skillKind, int32_t oldLevel, int32_t newLevel);
  void UpdateSkillPointConsumable();
  // Gives back every point earned by level and forgets the skills, closing what they opened.
  void ResetSkill();
  // The one-time refund of the Shop skill for saves from before its levels were repriced.
  void ResetShopSkillForUpdateOver_v120();

  int32_t NextLevelTotalExp() const;
  // -1 at the top level.
  int32_t NextLevelNeedExp() const;
  // 0 at the top level, else how far the gauge is filled (0 … 1).
  float NextLevelNeedRate() const;

 private:
  std::vector<MasterEnum::Accessory>& IdsOf(Sex look) { return look == Sex::Female ? girlEquipAcces : boyEquipAcces; }
  std::vector<const MasterData::Accessory*>& RowsOf(Sex look) {
    return look == Sex::Female ? girlAcceDataArray : boyAcceDataArray;
  }
};

void Serialize(SaveWriter& w, const BreederData& v);
void Deserialize(const SaveNode& n, BreederData& v);
