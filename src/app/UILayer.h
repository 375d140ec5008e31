#pragma once
// Base of every screen of a scene: its node, its open animation (the UIAnimators found by a shallow
// search below the node) and the routines that end when it closes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineTask.h"
#include "foundation/UILayerName.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class SceneCtrl;
class UIAnimator;

class UILayer {
 public:
  virtual ~UILayer();

  // Whether the scene's touch targets react while this layer is current.
  virtual bool IsEnableTouchRect() const { return _defaultLayer; }
  // Asked before the footer's scene buttons switch back to the default layer.
  virtual bool CanChangeToDefault() = 0;
  virtual void OnInitialize(eng::GameObject* root) = 0;
  virtual void OnOpen() = 0;
  virtual void OnClose() {}
  virtual bool OnPushBackKey() { return false; }

  void Initialize(eng::GameObject* root, std::string layerName, bool defaultLayer);
  eng::Routine Open();
  void Close();
  eng::Routine CoCloseWithAnim();

  // The current scene controller, as T.
  static SceneCtrl* _parentScene();
  template <class T>
  static T* GetParentScene() {
    return dynamic_cast<T*>(_parentScene());
  }

  // Runs on the current scene controller; unless dontDestroyOnChangeUI it ends when this layer closes.
  // None (and the routine does not run) when no controller is current.
  eng::Coroutine StartCoroutine(eng::Routine routine, bool dontDestroyOnChangeUI = false);
  void StopCoroutine(const eng::Coroutine& handle);
  void StopAllCoroutine();
  void ChangeUI(UILayerName layerName, bool stayActiveOld = false);
  // Shows or hides each direct child of the layer's node whose state differs.
  void SetActiveSubNode(bool active);
  void ActivateSubNodeExclusively(std::string_view childName);
  void ShowAppQuitDialog();

  eng::GameObject* rootObject() const { return _rootObject; }
  eng::Transform* rootTrans() const { return _rootTrans; }
  const std::string& layerName() const { return _layerName; }
  bool defaultLayer() const { return _defaultLayer; }
  bool doneOpen() const { return _doneOpen; }
  const std::vector<UIAnimator*>& uiAnimators() const { return _uiAnimators; }

 private:
  eng::GameObject* _rootObject = nullptr;
  eng::Transform* _rootTrans = nullptr;
  std::string _layerName;
  bool _defaultLayer = false;
  std::vector<UIAnimator*> _uiAnimators;
  bool _doneOpen = false;
  std::vector<eng::Coroutine> _coroutineList;
};
