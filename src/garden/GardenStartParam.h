#pragma once
// The garden scene's start record, apart from its screens so that the boot scene can write it; the
// scene's controller names it Garden::GardenCtrl::StartParam.
#include "engine/core/ProcessStatic.h"

namespace Garden {

class GardenCtrlStartParam {
 public:
  // A shared-map link came at launch while an adventure is under way: the got-map notice shows.
  bool _notifiyOpenURL = false;

  static GardenCtrlStartParam& instance() { return *_instance; }

 private:
  static eng::ProcessStatic<GardenCtrlStartParam> _instance;
};

}  // namespace Garden
