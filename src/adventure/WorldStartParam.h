#pragma once
// The world map scene's start record, apart from the map's screens so that the boot scene and a cave
// battle can write it; the scene's controller names it World::WorldCtrl::StartParam.
#include <optional>
#include <string>

#include "engine/core/ProcessStatic.h"

namespace World {

class WorldCtrlStartParam {
 public:
  // The shared-map link that launched the application; none when there is none.
  std::optional<std::string> _urlScheme;
  // Entered back from an adventure's cave battle: the result screens go on where they stopped.
  bool _fromCaveBattle = false;

  void Clear() { *this = WorldCtrlStartParam(); }

  static WorldCtrlStartParam& instance() { return *_instance; }

 private:
  static eng::ProcessStatic<WorldCtrlStartParam> _instance;
};

}  // namespace World
