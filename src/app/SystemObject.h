#pragma once
// The system object: exists before the first scene and lives until the process ends; runs the
// system set-up that every other manager waits for.
#include <optional>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/SingletoneBehaviour.h"
#include "foundation/Utility.h"

namespace eng {
struct TouchFinger;
}

class SystemObject : public SingletoneBehaviour<SystemObject> {
  ENG_COMPONENT(SystemObject)

 public:
  static constexpr const char* kSystemTemplatePath = "Templates/_System";

  // Clones the system template "Templates/_System" as "_System" unless a system object exists.
  // False when there is none and the template cannot be loaded.
  static bool EnsureCreated();

  void HandleRemoteUpdate();
  // True while no required version has arrived, or when this version is at least the required one.
  bool CheckRequireVersion() const;
  // The URL that opened the application; none or empty when no link did.
  static std::optional<std::string> FetchOpenURL();
  // A link opens the running application.
  void OnOpenUrl(const std::string& callbackText);

  int32_t uiLayerMask() const { return _uiLayerMask; }
  // The camera that draws the UI: the one tagged "UICamera" when active, else the main camera.
  eng::Camera* uiCamera();
  // The tap sparkle at the tapped world point, once the system is ready.
  void OnFingerTap(const eng::TouchFinger& finger);
  // The canvas UI's one input event system: UI input is on exactly while it is enabled.
  eng::EventSystem* eventSystem() const { return Utility::inputEventSystem->get(); }

 protected:
  void OnCreated() override;
  void OnRemoved() override;
  eng::Routine CoStartup() override;

 private:
  // The set-up sequence, run by the start routine of the system object only.
  eng::Routine CoSystemSetup();
  void DestroyOtherEventSystems();

  int32_t _uiLayerMask = 0;
  eng::Ref<eng::Camera> _uiCamera;
  std::optional<std::string> _requireVersion;
  bool subscribed_ = false;
};
