/*
 * Gives screens a shared life cycle of initialize, open and close around their virtual hooks.
 * Coroutines run on the current scene controller, and _coroutineList keeps the handles that Close
 * must stop. The layer's own node is not shown or hidden here; that is left to the code driving
 * the layer.
 */
#include "app/UILayer.h"

#include <algorithm>

#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/Utility.h"
#include "ui/UIAnimator.h"
#include "ui/UtilityScreens.h"

UILayer::~UILayer() = default;

void UILayer::Initialize(eng::GameObject* root, std::string layerName, bool defaultLayer) {
  _rootObject = root;
  _rootTrans = root->transform();
  _layerName = std::move(layerName);
  _defaultLayer = defaultLayer;
  // Collected once, before the hook runs, so OnInitialize can already use the list.
  _uiAnimators = SceneObjectExtension::GetComponentsInChildrenShallow<UIAnimator>(root);
  OnInitialize(root);
}

eng::Routine UILayer::Open() {
  _doneOpen = false;
  // The hook runs before the animators start, so content is set up by then.
  OnOpen();
  float longest = 0.f;
  for (UIAnimator* animator : _uiAnimators) {
    if (animator->manualControl()) continue;
    animator->Initialize();
    animator->Open();
    longest = std::max(longest, animator->currentAnimationDuration());
  }
  // Waits for half of the longest animation: durations of 0.4 and 0.6 give 0.3 seconds. doneOpen
  // can therefore be true while animators are still moving.
  co_await eng::WaitForSeconds(longest * 0.5f);
  _doneOpen = true;
}

void UILayer::Close() {
  // The hook runs while the layer's coroutines are still alive; they are stopped after it.
  OnClose();
  SceneCtrl* scene = _parentScene();
  for (const eng::Coroutine& handle : _coroutineList) {
    if (scene != nullptr) scene->StopCoroutine(handle);
  }
  _coroutineList.clear();
}

eng::Routine UILayer::CoCloseWithAnim() {
  co_await eng::NextFrame();
  Close();
}

SceneCtrl* UILayer::_parentScene() {
  return SceneSystem::GetCurrent<SceneCtrl>();
}

eng::Coroutine UILayer::StartCoroutine(eng::Routine routine, bool dontDestroyOnChangeUI) {
  SceneCtrl* scene = _parentScene();
  if (scene == nullptr) return {};
  eng::Coroutine handle = scene->StartCoroutine(std::move(routine));
  // Routines left out of this list survive Close.
  if (handle && !dontDestroyOnChangeUI) _coroutineList.push_back(handle);
  return handle;
}

void UILayer::StopCoroutine(const eng::Coroutine& handle) {
  if (SceneCtrl* scene = _parentScene()) scene->StopCoroutine(handle);
}

void UILayer::StopAllCoroutine() {
  // Stops everything on the scene controller, including routines that other code started there.
  if (SceneCtrl* scene = _parentScene()) scene->StopAllCoroutines();
}

void UILayer::ChangeUI(UILayerName layerName, bool stayActiveOld) {
  if (SceneCtrl* scene = _parentScene()) scene->uiCtrl()->Change(layerName, stayActiveOld);
}

void UILayer::SetActiveSubNode(bool active) {
  if (_rootTrans == nullptr) return;
  for (int i = 0; i < _rootTrans->childCount(); ++i) {
    eng::GameObject* child = _rootTrans->GetChild(i)->gameObject();
    if (child->activeSelf() != active) child->SetActive(active);
  }
}

void UILayer::ActivateSubNodeExclusively(std::string_view childName) {
  // All children are hidden first, so an unknown name leaves none showing.
  SetActiveSubNode(false);
  if (eng::Transform* child = _rootTrans ? _rootTrans->Find(childName) : nullptr) child->gameObject()->SetActive(true);
}

void UILayer::ShowAppQuitDialog() {
  Utility::ShowAppQuitDialog();
}
