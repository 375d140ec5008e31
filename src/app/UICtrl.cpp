/*
 * Maps names to screen layers and moves a scene from one layer to the next. Change checks the
 * name, takes the input lock and starts CoChange on the scene controller; CoChange closes the old
 * layer, opens the new one and releases the lock. Both sides use the same lock key, so a path that
 * takes the lock has to end in its release.
 */
#include "app/UICtrl.h"

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneCtrl.h"
#include "app/UILayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"

namespace {
using Lock = Utility::EventSystemSetEnableLayer;
}

UICtrl::UICtrl() = default;
UICtrl::~UICtrl() = default;

void UICtrl::Initialize(SceneCtrl* parentScene, eng::Transform* uiRoot) {
  _parentScene = parentScene;
  _uiRoot = uiRoot;
}

void UICtrl::Register(UILayerName name, std::shared_ptr<UILayer> layer, eng::Transform* parent) {
  const std::string layerName = name.c_str();
  if (!layer || _layerDict.count(layerName) != 0) return;
  eng::Transform* node = Layout::Require(parent ? parent : _uiRoot, layerName);
  if (node == nullptr) return;
  // The layer is stored only once its node is found, so after a failed lookup the name is still
  // free for another Register.
  UILayer* registered = _layerDict.emplace(layerName, std::move(layer)).first->second.get();
  eng::GameObject* go = node->gameObject();
  // The node is active while the layer initializes and is hidden again after it; CoChange shows it
  // when the layer becomes current.
  go->SetActive(true);
  registered->Initialize(go, layerName, name == LayerDefault);
  go->SetActive(false);
}

UILayer* UICtrl::Get(std::string_view layerName) const {
  auto it = _layerDict.find(layerName);
  return it == _layerDict.end() ? nullptr : it->second.get();
}

void UICtrl::Change(UILayerName name, bool stayActiveOld) {
  const std::string layerName = name.c_str();
  // Closing the current layer first would leave the player on no screen at all.
  if (Get(layerName) == nullptr) {
    eng::Log::Warning(eng::sys::Format("UILayer:{0} not found", layerName));
    return;
  }
  Utility::SetEventSystemEanble(false, Lock::UICtrl);
  // A controller that cannot run the change (inactive) must not keep the input locked.
  if (_parentScene == nullptr || !_parentScene->StartCoroutine(CoChange(layerName, stayActiveOld))) {
    Utility::SetEventSystemEanble(true, Lock::UICtrl);
  }
}

// The name is taken by value because the coroutine outlives the local string in Change.
eng::Routine UICtrl::CoChange(std::string layerName, bool stayActiveOld) {
  eng::Log::Info("UIChagne => " + layerName);
  if (!stayActiveOld) co_await CoCloseCurrentLayerWithAnim();
  HeaderUICtrl::SetVisibilityMenuWin(false);
  InfoMessageUICtrl::Hide();
  UILayer* layer = Get(layerName);
  // The layer is current before its node is shown. If the node is still inactive during the frame
  // wait, OnPushBackKey finds that and returns false.
  _currentLayer = layer;
  co_await eng::WaitForEndOfFrame();
  if (eng::GameObject* node = layer->rootObject()) node->SetActive(true);
  co_await layer->Open();
  Utility::SetEventSystemEanble(true, Lock::UICtrl);
}

bool UICtrl::IsCurrentLayerDefault() const {
  return _currentLayer != nullptr && _currentLayer->layerName() == "Default";
}

void UICtrl::CloseCurrentLayer() {
  if (_currentLayer == nullptr) return;
  UILayer* layer = _currentLayer;
  layer->Close();
  if (eng::GameObject* node = layer->rootObject()) node->SetActive(false);
  _currentLayer = nullptr;
}

eng::Routine UICtrl::CoCloseCurrentLayerWithAnim() {
  if (_currentLayer == nullptr) co_return;
  UILayer* layer = _currentLayer;
  co_await layer->CoCloseWithAnim();
  if (eng::GameObject* node = layer->rootObject()) node->SetActive(false);
  // The awaited close spans a frame, in which another layer may have become current; that one must
  // not be cleared.
  if (_currentLayer == layer) _currentLayer = nullptr;
}

bool UICtrl::OnPushBackKey() {
  if (_currentLayer == nullptr) return false;
  eng::GameObject* node = _currentLayer->rootObject();
  if (node == nullptr || !node->activeInHierarchy()) return false;
  return _currentLayer->OnPushBackKey();
}
