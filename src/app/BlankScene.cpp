/*
 * Passes a stored scene request on to SceneSystem once this scene has started.
 */
#include "app/BlankScene.h"

#include <string>

#include "engine/core/Log.h"

void BlankScene::OnAfterSceneStartTick() {
  if (_changeSceneParam->nextScene == SceneName::None) return;
  eng::Log::Info(std::string("BlankScene: ChangeScene: ") + SceneNameText(_changeSceneParam->nextScene));
  // Copied and cleared before the change, so a later pass through Blank does not repeat it.
  SceneSystem::ChangeSceneParam request = *_changeSceneParam;
  *_changeSceneParam = {};
  if (SceneSystem* system = SceneSystem::instance()) system->ChangeScene(request);
}
