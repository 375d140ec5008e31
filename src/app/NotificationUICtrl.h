#pragma once
// The toast of the common UI: slides down into its place from just above it, stays 5 s and slides
// back. A new appearance restarts the slide from above.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/ComponentType.h"
#include "engine/math/Vector2.h"
#include "foundation/SingletoneBehaviour.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

class NotificationUICtrl : public SingletoneBehaviour<NotificationUICtrl> {
  ENG_COMPONENT(NotificationUICtrl)

 public:
  // Each acts on the instance when there is one.
  static void Appear(const std::string& text);
  // The got-map notice.
  static void AppearGetMap();

  const std::string& text() const;
  bool isShowing() const { return _sequence.IsActive(); }
  eng::Vector2 position() const;
  eng::Vector2 startLocalPos() const { return _startLocalPos; }
  eng::Vector2 endLocalPos() const { return _endLocalPos; }

 protected:
  void OnCreated() override;

 private:
  void Play(const std::string& text);

  eng::GameObject* _root = nullptr;
  eng::RectTransform* _trans = nullptr;
  eng::Text* _text = nullptr;
  eng::Vector2 _startLocalPos{};
  eng::Vector2 _endLocalPos{};
  eng::Sequence _sequence;
};
