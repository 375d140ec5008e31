/*
 * Fixes the prefixes and directories, and declares the static methods that join them with ids;
 * there is no state. Filename and ShortFilename results carry no directory, while LoadPath results
 * begin with one and have no file extension.
 */
#pragma once
// Resource paths and sprite names of sprite-animation data, per-race tuning, dragon atlases, rank icons.
#include <string>
#include <string_view>

#include "foundation/Sex.h"

class AppPath {
 public:
  // Shared by the animation, variety parameter and atlas paths, so a change here moves all three.
  static constexpr const char* DragonSPA_Prefix = "drg";
  static constexpr const char* DragonSPA_ResourceDir = "SPA/Dragon/";
  static constexpr const char* PlayerSPA_Prefix = "plc";
  static constexpr const char* EnemySPA_Prefix = "emc";
  static constexpr const char* NPCSPA_Prefix = "npc";
  static constexpr const char* MinionSPA_Prefix = "min";
  static constexpr const char* DragonVarietyParam_ResourceDir = "Data/DragonVarietyParam/";
  static constexpr const char* SpriteAtlas_ResourceDir = "SpriteAtlas/";
  // Unlike the ResourceDir constants, the directory names carry no closing slash; the code that
  // joins them adds it.
  static constexpr const char* SpriteAtlas_DragonDirName = "Dragon";
  static constexpr const char* SpriteAtlas_CharaDirName = "Chara";
  static constexpr const char* SpriteAtlas_RodDirName = "Rod";
  static constexpr const char* SpriteAtlas_RodFilename = "Rod";

  // The id is used as it stands: "12" ends in "drg_12", while the integer overload pads 12 to
  // "drg_0012".
  static std::string LoadPath_DragonSPA(std::string_view raceId);
  static std::string LoadPath_DragonSPA(int32_t race);
  static std::string ShortFilename_PlayerCharaSPA(Sex sex);
  static std::string Filename_PlayerCharaSPA(Sex sex, int32_t sequence);
  static std::string Filename_NPCSPA(int32_t id);
  static std::string Filename_MinionSPA(int32_t raceId);
  // Expects a bare name such as Filename_NPCSPA returns, since the directory is added here.
  static std::string LoadPath_CharaSPA(std::string_view filename);
  static std::string LoadPath_PlayerCharaSPA(Sex sex);
  static std::string LoadPath_MinionSPA(int32_t race);
  static std::string LoadPath_CarbuncleSPA();
  static std::string LoadPath_AccessorySPA(std::string_view filename);
  static std::string RankIconName(int32_t rank);
  static std::string LoadPath_DragonVarietyParam(int32_t race);
  static std::string LoadPath_DragonVarietyParam(std::string_view id);
  static std::string LoadPath_DragonSpriteAtlas(int32_t dragonId);
};
