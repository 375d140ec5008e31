#pragma once
// Base of every scene's controller: the scene's life cycle, its screen layers and its back-key handler.
// Only the scene system starts and ends scenes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CharaSetup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "foundation/SceneName.h"
#include "savedata/EventData.h"

namespace eng {
class GameObject;
class Transform;
struct TouchFinger;
}  // namespace eng
namespace MasterData {
class Event;
}
class SimpleBreederCtrl;
class TouchRect;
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

  // World touch targets: a tap that misses the canvas UI (or hits only pass-through nodes) goes to
  // the nearest target in reach, the first registered on a tie.
  void AddTouchRect(TouchRect* target);
  void RemoveTouchRect(TouchRect* target);
  void AddTouchRectThroughUI(eng::GameObject* node);
  void RemoveTouchRectThroughUI(eng::GameObject* node);
  void OnFingerDown(const eng::TouchFinger& finger);
  void OnFingerTap(const eng::TouchFinger& finger);
  // The registered targets, in registration order (destroyed ones read as none).
  const std::vector<eng::Ref<TouchRect>>& touchRectList() const { return _touchRectList; }

  // Character stand points "P1".."Pn" below `parent`, and the character placed on each.
  void InitializeCharaStandPoints(eng::Transform* parent);
  void SetupChara(int32_t position, const CharaSetupInfo& info);
  void RemoveChara(int32_t position);
  void RemoveAllChara();
  eng::GameObject* GetCharaObject(int32_t position) const;
  SimpleBreederCtrl* GetCharaBreederCtrl(int32_t position);
  int32_t FindCharaPosition(MasterEnum::Person person) const;
  MasterEnum::Person GetCharaPerson(int32_t position) const;
  CharaType GetCharaType(int32_t position) const;
  void ChangeCharaSprite(int32_t position, const std::string& spaName, SpriteAnim::AnimationName anim);
  void ChangeCharaAnim(int32_t position, SpriteAnim::AnimationName anim);
  void SetCharaExclamation(int32_t position, bool active);
  void HideAllCharaExclamation();
  void UnhideAllCharaExclamation();
  int32_t charaStandPointCount() const { return static_cast<int32_t>(_charaInstances.size()); }
  eng::Transform* charaStandPoint(int32_t position) const;

  // The characters of the scene's happening events (Garden, World and Areana only).
  void SetupHappenEventChara();
  void RemoveHappenEventChara(MasterEnum::Event keep);
  void OnTouchEventChara(int32_t position, const MasterData::Event* row,
                         std::shared_ptr<EventData::HappenEvent> happen);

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
  bool HasStandPoint(int32_t position) const;
  bool UsesHappenEventChara() const;
  // Some canvas node at the point takes hits, pass-through nodes aside.
  bool IsUIOver(eng::Vector2 screenPosition) const;

  bool _initialized = false;
  std::unique_ptr<UICtrl> _uiCtrl;
  SceneState _sceneState = SceneState::WaitStart;
  bool _denyAutoStartSceneFadeIN = false;
  int32_t _tickerID = 0;
  bool _initialStart = true;
  std::vector<eng::Ref<TouchRect>> _touchRectList;
  std::vector<eng::Ref<eng::GameObject>> _touchRectThroughUIList;
  // Fingers pressed on the UI: their tap belongs to the widget, even one that closed on the release.
  std::vector<int32_t> _fingersDownOnUI;
  std::vector<eng::Transform*> _charaLocationTransforms;
  std::vector<CharaSetup::Instance> _charaInstances;
};
