#pragma once
// The player character: which look is played, level, experience, breeder skills and what it wears.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "savedata/Inventory.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"
#include "savedata/Sex.h"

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

  void Initialize(const std::shared_ptr<Inventory::Rod>& firstRod);
  void OnLoad(const Inventory& inventory);
};

void Serialize(SaveWriter& w, const BreederData& v);
void Deserialize(const SaveNode& n, BreederData& v);
