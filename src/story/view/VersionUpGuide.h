#pragma once
// The scene a save of an older release passes through once: the update page offered, the breeder level
// caught up, the migrations with their notices, the event-open checks, then the save stamped with the
// current release and back to the boot scene, which routes again. The existing save files are packed
// into the backup before anything is changed.
#include "app/SceneCtrl.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"

namespace Boot {

class VersionUpGuide : public SceneCtrl {
  ENG_COMPONENT(Boot::VersionUpGuide)

 public:
  static constexpr const char* UpdatePagePath = "/phone/update150";

  SceneName sceneName() const override { return SceneName::VersionUpGuide; }
  // The breeder level against the current level table, with its dialog and medal checks.
  eng::Routine CoCheckBreederLevelUp();

 protected:
  void OnSystemReady() override;

 private:
  eng::Routine CoVersionUp();
};

}  // namespace Boot
