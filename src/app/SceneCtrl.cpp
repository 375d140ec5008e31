/*
 * Takes a scene controller through waiting, started and ended, and ties its input handlers to that
 * span. StartScene registers the back key and finger events, StartTick adds the tick, and EndScene
 * takes them all off again. OnRemoved repeats the removal for a controller destroyed without
 * EndScene.
 */
#include "app/SceneCtrl.h"

#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "engine/core/Log.h"
#include "engine/input/Gestures.h"
#include "foundation/AppTicker.h"
#include "foundation/BackKeyObserver.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"

namespace {
// Adding and removing both build their handler through these helpers, so the two always name the
// same method and object.
BackKeyObserver::Handler BackKey(SceneCtrl* ctrl) {
  return BackKeyObserver::Handler::Bind<&SceneCtrl::OnPushBackKey>(ctrl);
}
eng::Gestures::FingerEvent::Handler FingerDown(SceneCtrl* ctrl) {
  return eng::Gestures::FingerEvent::Handler::Bind<&SceneCtrl::OnFingerDown>(ctrl);
}
eng::Gestures::FingerEvent::Handler FingerTap(SceneCtrl* ctrl) {
  return eng::Gestures::FingerEvent::Handler::Bind<&SceneCtrl::OnFingerTap>(ctrl);
}
}  // namespace

SceneCtrl::SceneCtrl() : _uiCtrl(std::make_unique<UICtrl>()) {}
// Defined here because unique_ptr needs the complete UICtrl type to destroy it.
SceneCtrl::~SceneCtrl() = default;

void SceneCtrl::OnEnable() {
  _sceneState = SceneState::WaitStart;
}

void SceneCtrl::StartScene() {
  // Reset before OnStartScene, so a derived controller can set it there and have it last.
  _denyAutoStartSceneFadeIN = false;
  BackKeyObserver::AddHandler(BackKey(this), BackKeyObserver::Priority::SceneUI);
  OnStartScene(_initialStart ? SceneStartCause::FirstStart : SceneStartCause::SecondTimeOnwards);
  _initialStart = false;
  _sceneState = SceneState::Started;
  eng::Gestures::OnFingerDown().Add(FingerDown(this));
  eng::Gestures::OnFingerTap().Add(FingerTap(this));
  if (const auto game = GameData::current(); game && game->eventData)
    game->eventData->UpdateHappeningEventMenuExlamation();
}

void SceneCtrl::EndScene() {
  // The tick and gestures stop before OnEndScene, which still sees the state as Started.
  RemoveTick();
  eng::Gestures::OnFingerDown().Remove(FingerDown(this));
  eng::Gestures::OnFingerTap().Remove(FingerTap(this));
  OnEndScene();
  _uiCtrl->CloseCurrentLayer();
  _sceneState = SceneState::Ended;
  BackKeyObserver::RemoveHandler(BackKey(this));
}

void SceneCtrl::StartTick() {
  if (AppTicker* ticker = AppTicker::instance()) {
    // Only one ID is kept, so RemoveTick must come before another StartTick.
    _tickerID = ticker->Add(AppTicker::TickFunc::Bind<&SceneCtrl::OnAfterSceneStartTick>(this));
  }
}

void SceneCtrl::RemoveTick() {
  if (AppTicker* ticker = AppTicker::instance()) ticker->Remove(_tickerID);
  _tickerID = AppTicker::InvalidTickerID;
}

bool SceneCtrl::OnPushBackKey() {
  if (!_uiCtrl || !_uiCtrl->OnPushBackKey()) return false;
  // Read after the key was handled, when the layer may have closed, hence the null test.
  UILayer* layer = _uiCtrl->currentLayer();
  eng::Log::Info("[SceneCtrl.OnPushBackKey] handled:" + (layer ? layer->layerName() : std::string()));
  return true;
}

void SceneCtrl::OnRemoved() {
  // A controller that dies while started must leave no tick or back-key handler behind.
  RemoveTick();
  BackKeyObserver::RemoveHandler(BackKey(this));
  eng::Gestures::OnFingerDown().Remove(FingerDown(this));
  eng::Gestures::OnFingerTap().Remove(FingerTap(this));
}
