#pragma once
// The drawn result of one adventure destination: growth, skills, items and the map found.
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/MapData.h"
#include "savedata/MasterIds.h"
#include "savedata/SaveFormat.h"

class ADVResult {
 public:
  enum class CaveBattleResult : int32_t { None = 0, Win = 1, Lose = 2 };

  bool initialize = false;
  bool applied = false;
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
  int32_t mapDataIndexInItems = 0;
};

void Serialize(SaveWriter& w, const ADVResult& v);
void Deserialize(const SaveNode& n, ADVResult& v);
