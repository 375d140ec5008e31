#pragma once
// Base of every scene's controller: the scene's life cycle, its screen layers and its back-key handler.
// Only the scene system starts and ends scenes.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "foundation/SceneName.h"

class UICtrl;

class SceneCtrl : public eng::Behaviour {
 public:
  enum class SceneState : int32_t { WaitStart = 0, Started = 1, Ended = 2 };
  enum class SceneStartCause : int32_t { FirstStart = 0, SecondTimeOnwards = 1, RestartByStorySystem = 2 };

  ~SceneCtrl() override;

  virtual SceneName sceneName() const = 0;

  UICtrl* uiCtrl() const { return _uiCtrl.get(); }
  SceneState sceneState() const { return _sceneState; }
  bool denyAutoStartSceneFadeIN() const { return _denyAutoStartSceneFadeIN; }
  void denyAutoStartSceneFadeIN(bool deny) { _denyAutoStartSceneFadeIN = deny; }
  bool isFirstTimeSceneStart() const { return _sceneState == SceneState::WaitStart; }
  bool initialized() const { return _initialized; }

  // Called by the scene-change routine only.
  void StartScene();
  void EndScene();
  void StartTick();

  bool OnPushBackKey();

  // Derived controllers register their layers here (once per controller object).
  virtual void OnSystemReady() {}
  // The story system restarts the current scene with RestartByStorySystem.
  virtual void OnStartScene(SceneStartCause /*cause*/) {}
  virtual void OnEndScene() {}
  virtual void OnAfterSceneStartTick() {}

 protected:
  SceneCtrl();
  void OnEnable() override;
  void OnRemoved() override;

 private:
  friend class SceneSystem;
  void RemoveTick();

  bool _initialized = false;
  std::unique_ptr<UICtrl> _uiCtrl;
  SceneState _sceneState = SceneState::WaitStart;
  bool _denyAutoStartSceneFadeIN = false;
  int32_t _tickerID = 0;
  bool _initialStart = true;
};
