#pragma once
// The controller of the empty scene through which a scene can be left and entered again: after it has
// started it carries out the stored request.
#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"

class BlankScene : public SceneCtrl {
  ENG_COMPONENT(BlankScene)

 public:
  // The request to carry out after passing through Blank; nextScene None when there is none.
  static inline eng::ProcessStatic<SceneSystem::ChangeSceneParam> _changeSceneParam{};

  SceneName sceneName() const override { return SceneName::Blank; }
  void OnAfterSceneStartTick() override;
};
