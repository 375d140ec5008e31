/*
 * Holds an action and a sphere around an offset centre, and answers how near a world point is to
 * it. Setting or clearing the action also registers or removes the target at the current scene
 * controller.
 */
#include "app/TouchRect.h"

#include "app/AudioManager.h"
#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/Utility.h"

void TouchRect::SetAction(Action action) {
  if (SceneCtrl* scene = SceneSystem::GetCurrent<SceneCtrl>()) {
    const std::string where = Utility::MakeHierarchyPath(transform()) + " Scene:" + SceneNameText(scene->sceneName());
    if (!action && _onTouch) {
      eng::Log::Info("RemoveTouchRect:" + where);
      scene->RemoveTouchRect(this);
    } else if (action) {
      eng::Log::Info("AddTouchRect:" + where);
      scene->AddTouchRect(this);
    }
  }
  // Stored last, because the test above needs the old action to know whether there is anything to
  // remove.
  _onTouch = std::move(action);
}

eng::Vector3 TouchRect::center() const {
  return transform()->position() + _offset;
}

float TouchRect::CalcSqrDistance(eng::Vector3 worldPoint) const {
  if (!_onTouch || !gameObject()->activeInHierarchy()) return -1.f;
  const eng::Vector3 d = center() - worldPoint;
  const float sqr = d.x * d.x + d.y * d.y + d.z * d.z;
  // Compared in squares, edge included: with radius 100, a point 60 and 80 away gives 10000 and
  // counts, while 61 and 80 gives 10121 and returns -1.
  return sqr > _radius * _radius ? -1.f : sqr;
}

void TouchRect::OnTouch() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::Decide);
  // The action may replace itself (a character placed anew): run a copy.
  Action action = _onTouch;
  if (action) action();
}

void TouchRect::Fields(eng::FieldVisitor& f) {
  f("_radius", _radius);
  f("_offset", _offset);
}
