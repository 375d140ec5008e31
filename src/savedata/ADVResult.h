#pragma once
// The drawn result of one adventure destination: growth, skills, items and the map found.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/MapData.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class ADVResult {
 public:
  enum class CaveBattleResult : int32_t { None = 0, Win = 1, Lose = 2 };
  static constexpr int32_t StatusNum = 6;

  bool initialize = false;
  bool applied = false;
  // The cave's enemy dragon as the result screen shows it; not saved.
  MasterEnum::DragonRace battleDragonRace{};
  int32_t battleDragonTreasureNum = 0;
  CaveBattleResult caveBattleResult = CaveBattleResult::None;
  int32_t gotExp = 0;
  int32_t HP = 0;
  int32_t POW = 0;
  int32_t HIT = 0;
  int32_t DEF = 0;
  int32_t AVO = 0;
  int32_t SPD = 0;
  MasterEnum::Ability levelupAbility{};
  MasterEnum::Special levelupSpecial{};
  std::vector<MasterEnum::Ability> learningAbilities;
  std::vector<MasterEnum::Special> learningSpecials;
  std::vector<MasterEnum::Item> items;
  int32_t loseItemIndex = 0;
  std::shared_ptr<MapData> mapData;
  int32_t mapDataIndexInItems = -1;

  bool statusGrown() const { return HP != 0 || POW != 0 || HIT != 0 || DEF != 0 || AVO != 0 || SPD != 0; }
  bool gotItem() const { return !items.empty(); }
  // HP, POW, HIT, DEF, AVO, SPD.
  std::array<int32_t, StatusNum> GetStatusValues() const { return {HP, POW, HIT, DEF, AVO, SPD}; }
  void SetStatusValues(const std::array<int32_t, StatusNum>& values) {
    HP = values[0];
    POW = values[1];
    HIT = values[2];
    DEF = values[3];
    AVO = values[4];
    SPD = values[5];
  }
};

void Serialize(SaveWriter& w, const ADVResult& v);
void Deserialize(const SaveNode& n, ADVResult& v);
