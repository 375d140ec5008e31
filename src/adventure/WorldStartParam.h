#pragma once
// The world map scene's start record, apart from the map's screens so that the boot scene and a cave
// battle can write it.
#include <optional>
#include <string>

#include "engine/core/ProcessStatic.h"

namespace World {

class WorldCtrl {
 public:
  class StartParam {
   public:
    // The shared-map link that launched the application; none when there is none.
    std::optional<std::string> _urlScheme;
    // Entered back from an adventure's cave battle: the result screens go on where they stopped.
    bool _fromCaveBattle = false;

    void Clear() { *this = StartParam(); }
  };

  static StartParam& startParam() { return *_startParam; }

 private:
  static eng::ProcessStatic<StartParam> _startParam;
};

}  // namespace World
