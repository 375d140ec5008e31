#pragma once
// The first scene of every launch: loads the common scenes, asks for the privacy-policy consent until it
// was given once, offers a data restore while the game was never started here, then goes where the
// launch route says (the prologue, the version-up guide, the tutorial's scene, the world map for a
// shared-map link, or the garden).
#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "foundation/SingletoneBehaviour.h"

namespace eng {
class GameObject;
}

namespace Boot {

struct LaunchRoute;
class UIPrivacyPolicyConfirmModule;
class UIDataRestoreModule;

class BootScene : public SingletoneBehaviour<BootScene> {
  ENG_COMPONENT(Boot::BootScene)

 public:
  // Set by a front end that names the first scene itself: the boot then leaves the routing to it.
  static inline eng::ProcessStatic<bool> skipRouting{false};

  BootScene();
  ~BootScene() override;

  UIPrivacyPolicyConfirmModule* privacyPolicy() const { return _modPrivacyPolicy.get(); }
  UIDataRestoreModule* dataRestore() const { return _modDataRestore.get(); }

 protected:
  void OnCreated() override;
  void OnSystemReady() override;

 private:
  eng::Routine CoStart();
  // A save of a later release is neither migrated down nor written over: the player is told, and the
  // application ends.
  eng::Routine CoRefuseNewerSave();
  void ShowRoots();
  static void Go(const LaunchRoute& route);

  eng::GameObject* _spriteRoot = nullptr;
  eng::GameObject* _uiRoot = nullptr;
  std::unique_ptr<UIPrivacyPolicyConfirmModule> _modPrivacyPolicy;
  std::unique_ptr<UIDataRestoreModule> _modDataRestore;
};

}  // namespace Boot
