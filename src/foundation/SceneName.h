#pragma once
#include <cstdint>

// The scene file of each value has the member's name.
enum class SceneName : int32_t {
  None = 0,
  Boot = 1,
  Blank = 2,
  Garden = 3,
  World = 4,
  ADV = 5,
  Areana = 6,
  Battle = 7,
  BattlePrepare = 8,
  AutoBattlePrepare = 9,
  Result = 10,
  MISC = 11,
  Prologue = 12,
  VersionUpGuide = 13,
  SwitchLanguage = 14,
  TreasureLot = 15,
  BPGacha = 16,
  MaxNum = 17,
};

const char* SceneNameText(SceneName name);
