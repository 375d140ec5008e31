// SceneCtrl: world touch targets, character stand points and the happening-event characters.
#include <algorithm>
#include <string>

#include "app/IEventStory.h"
#include "app/SceneCtrl.h"
#include "app/SimpleBreederCtrl.h"
#include "app/SystemObject.h"
#include "app/TouchRect.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Event.h"
#include "savedata/GameData.h"
#include "ui/SpriteCtrl.h"

using SpriteAnim::AnimationName;

void SceneCtrl::AddTouchRect(TouchRect* target) {
  // Duplicates are not filtered, and RemoveTouchRect erases one entry, so each add needs its own
  // removal. An entry whose target was destroyed reads as null and is skipped by OnFingerTap.
  _touchRectList.emplace_back(target);
}

void SceneCtrl::RemoveTouchRect(TouchRect* target) {
  auto it = std::find(_touchRectList.begin(), _touchRectList.end(), target);
  if (it != _touchRectList.end()) _touchRectList.erase(it);
}

void SceneCtrl::AddTouchRectThroughUI(eng::GameObject* node) {
  _touchRectThroughUIList.emplace_back(node);
}

void SceneCtrl::RemoveTouchRectThroughUI(eng::GameObject* node) {
  auto it = std::find(_touchRectThroughUIList.begin(), _touchRectThroughUIList.end(), node);
  if (it != _touchRectThroughUIList.end()) _touchRectThroughUIList.erase(it);
}

void SceneCtrl::OnFingerDown(const eng::TouchFinger& finger) {
  // A press need not end in a tap, so an entry from this finger's earlier press may remain.
  // Dropping it first keeps an old UI press from blocking a new one in the world and keeps each
  // finger listed at most once.
  std::erase(_fingersDownOnUI, finger.index);
  if (IsUIOver(finger.screenPosition)) _fingersDownOnUI.push_back(finger.index);
}

bool SceneCtrl::IsUIOver(eng::Vector2 screenPosition) const {
  // Every canvas counts, the scene's own menus as much as the shared windows on the UI layer.
  for (const eng::RaycastResult& hit : eng::EventSystem::RaycastAll(screenPosition)) {
    // One hit that is not in the pass-through list is enough: a pass-through node with a button
    // behind it still counts as UI. No hits at all gives false.
    if (std::find(_touchRectThroughUIList.begin(), _touchRectThroughUIList.end(), hit.gameObject) ==
        _touchRectThroughUIList.end()) {
      return true;
    }
  }
  return false;
}

void SceneCtrl::OnFingerTap(const eng::TouchFinger& finger) {
  // Done before the early returns, so the finger's entry is used up even when the tap is then
  // ignored.
  const bool pressedOnUI = std::erase(_fingersDownOnUI, finger.index) > 0;
  SystemObject* system = SystemObject::instance();
  eng::EventSystem* es = system ? system->eventSystem() : nullptr;
  if (!es || !es->enabled()) return;
  if (const IEventStory* story = IEventStory::slot().current(); story && story->isPlayingEpisode()) return;
  if (_touchRectList.empty()) return;
  if (UILayer* layer = _uiCtrl->currentLayer(); layer && !layer->IsEnableTouchRect()) return;
  // Both ends of the tap are tested: a widget that closed on release is known only from the press,
  // while a finger that slid onto a widget is known only from the release point.
  if (pressedOnUI || IsUIOver(finger.screenPosition)) return;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  const eng::Vector3 world = cam->ScreenToWorldPoint({finger.screenPosition.x, finger.screenPosition.y, 0.f});
  TouchRect* nearest = nullptr;
  float best = -1.f;
  for (const eng::Ref<TouchRect>& ref : _touchRectList) {
    TouchRect* target = ref.get();
    if (!target) continue;
    const float d = target->CalcSqrDistance(world);
    // A negative distance means a miss. The strict comparison keeps the earlier target on a tie:
    // distances -1, 4, 1 and 1 choose the third target.
    if (d >= 0.f && (!nearest || d < best)) {
      nearest = target;
      best = d;
    }
  }
  // Called after the loop, so a target that adds or removes touch targets in OnTouch does not
  // upset the iteration.
  if (nearest) nearest->OnTouch();
}

// Sizes both lists by the child count but finds the points by name, so the order of the children
// does not matter: "P1" goes to slot 0 and "P3" to slot 2. A null parent leaves no stand points.
// The instance slots are reset without CharaSetup::Remove, so characters still standing need
// RemoveAllChara first.
void SceneCtrl::InitializeCharaStandPoints(eng::Transform* parent) {
  const int32_t n = parent ? parent->childCount() : 0;
  _charaLocationTransforms.assign(static_cast<size_t>(n), nullptr);
  for (int32_t i = 0; i < n; ++i) {
    _charaLocationTransforms[static_cast<size_t>(i)] = parent->Find("P" + std::to_string(i + 1));
  }
  _charaInstances.assign(static_cast<size_t>(n), CharaSetup::Instance{});
}

bool SceneCtrl::HasStandPoint(int32_t position) const {
  // Testing one list covers both, since InitializeCharaStandPoints gives them the same length. The
  // negative test comes first because the cast would turn -1 into a huge index.
  return position >= 0 && static_cast<size_t>(position) < _charaInstances.size();
}

eng::Transform* SceneCtrl::charaStandPoint(int32_t position) const {
  return HasStandPoint(position) ? _charaLocationTransforms[static_cast<size_t>(position)] : nullptr;
}

void SceneCtrl::SetupChara(int32_t position, const CharaSetupInfo& info) {
  if (!HasStandPoint(position)) return;
  // Setup works on a copy that is stored only on success, so a failed setup leaves the slot's
  // record as it was.
  CharaSetup::Instance updated = _charaInstances[static_cast<size_t>(position)];
  if (CharaSetup::Setup(info, _charaLocationTransforms[static_cast<size_t>(position)], updated)) {
    _charaInstances[static_cast<size_t>(position)] = updated;
  }
}

void SceneCtrl::RemoveChara(int32_t position) {
  if (HasStandPoint(position)) CharaSetup::Remove(_charaInstances[static_cast<size_t>(position)]);
}

void SceneCtrl::RemoveAllChara() {
  for (CharaSetup::Instance& instance : _charaInstances) CharaSetup::Remove(instance);
}

eng::GameObject* SceneCtrl::GetCharaObject(int32_t position) const {
  return HasStandPoint(position) ? _charaInstances[static_cast<size_t>(position)].go.get() : nullptr;
}

SimpleBreederCtrl* SceneCtrl::GetCharaBreederCtrl(int32_t position) {
  return HasStandPoint(position) ? _charaInstances[static_cast<size_t>(position)].breederCtrl() : nullptr;
}

// Gives the lowest zero-based slot where the person is active, or -1 when there is none.
int32_t SceneCtrl::FindCharaPosition(MasterEnum::Person person) const {
  for (size_t i = 0; i < _charaInstances.size(); ++i) {
    if (_charaInstances[i].person == person && _charaInstances[i].IsActive()) return static_cast<int32_t>(i);
  }
  return -1;
}

MasterEnum::Person SceneCtrl::GetCharaPerson(int32_t position) const {
  // An unknown position and an inactive slot both give the zero Person value, so a caller cannot
  // tell them apart here.
  if (!HasStandPoint(position) || !_charaInstances[static_cast<size_t>(position)].IsActive()) return {};
  return _charaInstances[static_cast<size_t>(position)].person;
}

CharaType SceneCtrl::GetCharaType(int32_t position) const {
  if (!HasStandPoint(position) || !_charaInstances[static_cast<size_t>(position)].IsActive()) return CharaType::None;
  return _charaInstances[static_cast<size_t>(position)].type;
}

void SceneCtrl::ChangeCharaSprite(int32_t position, const std::string& spaName, AnimationName anim) {
  if (!HasStandPoint(position)) return;
  if (SpriteCtrl* ctrl = _charaInstances[static_cast<size_t>(position)].spriteCtrl()) {
    CharaSetup::SetCharaSPA(ctrl, spaName, anim);
  }
}

void SceneCtrl::ChangeCharaAnim(int32_t position, AnimationName anim) {
  if (!HasStandPoint(position)) return;
  if (SpriteCtrl* ctrl = _charaInstances[static_cast<size_t>(position)].spriteCtrl()) ctrl->Play(anim, 1.f);
}

void SceneCtrl::SetCharaExclamation(int32_t position, bool active) {
  if (!HasStandPoint(position)) return;
  // Switches the mark's object, whereas the hide and unhide methods below switch only its
  // renderer.
  if (eng::GameObject* mark = _charaInstances[static_cast<size_t>(position)].exclamation()) mark->SetActive(active);
}

// Leaves each mark's active state alone, so UnhideAllCharaExclamation does not bring up marks that
// SetCharaExclamation had turned off.
void SceneCtrl::HideAllCharaExclamation() {
  for (CharaSetup::Instance& instance : _charaInstances) {
    if (!instance.go) continue;
    if (eng::SpriteRenderer* r = instance.exclamRenderer()) r->enabled(false);
  }
}

void SceneCtrl::UnhideAllCharaExclamation() {
  for (CharaSetup::Instance& instance : _charaInstances) {
    if (!instance.go) continue;
    if (eng::SpriteRenderer* r = instance.exclamRenderer()) r->enabled(true);
  }
}

bool SceneCtrl::UsesHappenEventChara() const {
  const SceneName scene = sceneName();
  return scene == SceneName::Garden || scene == SceneName::World || scene == SceneName::Areana;
}

// Places a character for each event that is not consumed or done and whose master row names this
// scene and a stand point. SetupChara ignores positions the scene does not have, so
// InitializeCharaStandPoints must have run before.
void SceneCtrl::SetupHappenEventChara() {
  if (!UsesHappenEventChara()) return;
  std::shared_ptr<GameData> game = GameData::current();
  std::shared_ptr<EventData> events = game ? game->eventData : nullptr;
  if (!events) return;
  for (const auto& daily : events->dailyBattleEventList) {
    // Runs ahead of the loop that reads battleCount, so any reset made here already counts when
    // the exclamation is chosen.
    if (daily) daily->CheckDayilyReset();
  }
  for (const std::shared_ptr<EventData::HappenEvent>& happen : events->happenEventList) {
    if (!happen || happen->consume) continue;
    const MasterData::Event* row = MasterData::Event::Select(happen->id);
    if (!row || row->sceneName() != sceneName() || row->position() <= 0) continue;
    // A story played to its end this turn has nothing left to play: its character would only fail.
    if (events->IsDoneEvent(row->id())) continue;
    bool exclamation = true;
    if (row->kind() == MasterEnum::EventKind::EventKind_Daily_Battle) {
      if (auto daily = events->GetDailyBattleEvent(row->id())) {
        // A daily battle at its limit keeps its character but loses the mark: with a limit of 3, a
        // count of 2 shows it and 3 does not.
        exclamation = daily->battleCount < VarietyParam::instance().DailyBattleCountLimit;
      }
    }
    // Master rows count positions from 1 and slots from 0, so position 1 is slot 0, the point
    // "P1". Rows with 0 or less were skipped above.
    const int32_t position = row->position() - 1;
    // The touch callback may outlive this controller, so it holds a Ref and does nothing once that
    // reads null. The event is captured as a shared pointer and stays alive, but `row` is a plain
    // pointer and must outlive the callback.
    eng::Ref<SceneCtrl> self(this);
    SetupChara(position, CharaSetupInfo(
                             CharaType::SizeM, row->person(), "", AnimationName::Garden_Idle, true, exclamation,
                             [self, position, row, happen] {
                               if (SceneCtrl* ctrl = self.get()) ctrl->OnTouchEventChara(position, row, happen);
                             },
                             false));
  }
}

// Clears the characters of unconsumed events in this scene except the one for `keep`. It works
// from the event list, so a character placed by other means stays unless it stands at the position
// of one of these events.
void SceneCtrl::RemoveHappenEventChara(MasterEnum::Event keep) {
  if (!UsesHappenEventChara()) return;
  std::shared_ptr<GameData> game = GameData::current();
  if (!game || !game->eventData) return;
  for (const auto& happen : game->eventData->happenEventList) {
    if (!happen || happen->consume || happen->id == keep) continue;
    const MasterData::Event* row = MasterData::Event::Select(happen->id);
    if (row && row->sceneName() == sceneName() && row->position() > 0) RemoveChara(row->position() - 1);
  }
}

// Starts the next episode of the touched character's event. Both `row` and `happen` are used
// without a null test, so callers must pass valid ones.
void SceneCtrl::OnTouchEventChara(int32_t position, const MasterData::Event* row,
                                  std::shared_ptr<EventData::HappenEvent> happen) {
  eng::Log::Info("OnTouchEventChara: " + row->name().current);
  std::shared_ptr<GameData> game = GameData::current();
  std::shared_ptr<EventData::OpenEvent> open =
      game && game->eventData ? game->eventData->GetOpenData(row->id()) : nullptr;
  // Text for the error log only: ID 12 with seed 345, not consumed, reads "(12, 345, False)".
  const std::string happenText = "(" + std::to_string(static_cast<int32_t>(happen->id)) + ", " +
                                 std::to_string(happen->randomSeed) + ", " + (happen->consume ? "True" : "False") + ")";
  if (!open) {
    eng::Log::Error("Event not opened despite happened: " + happenText);
    return;
  }
  if (IEventStory* story = IEventStory::slot().current()) {
    // The episode comes from the open record, which holds the progress, while `happen` is passed
    // along as the occurrence that was touched.
    story->BeginEventStory(position, open->id, open->nextEpisode, happen);
  } else {
    // With no story system registered the touch is only logged, and the character and event stay
    // as they are.
    eng::Log::Warning("Happen event failed to play: " + std::to_string(static_cast<int32_t>(open->nextEpisode)));
  }
}
