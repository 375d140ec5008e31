#pragma once
// The shared part of the hit counter and the total-damage label: a label that slides in from its
// side and fades in, and slides back out while fading; a showing label only changes its text.
#include <string>

#include "battle/Side.h"
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

namespace Battle {

class ComboLabel : public eng::Behaviour {
 public:
  void SetSide(Side side) { _sign = side == Side::Left ? 1.f : -1.f; }
  // Only while the label's sequence exists.
  void Disappear();
  bool showing() const { return static_cast<bool>(_animationSequence); }
  eng::Text* label() const { return _label; }
  eng::CanvasGroup* canvasGroup() const { return _canvasGroup; }

 protected:
  void OnCreated() override;
  void Start() override;
  // Sets the text; slides in unless the sequence already runs. With `hold` it stays `holdSeconds`
  // and then disappears by itself.
  void Show(const std::string& text, bool hold);

 private:
  void SlideOut(bool fromOwnSequence);

  eng::CanvasGroup* _canvasGroup = nullptr;
  eng::Text* _label = nullptr;
  eng::Vector3 _initialLocalPos{};
  bool _initialRecorded = false;
  eng::Tween _animationSequence;
  float _sign = 1.f;
};

}  // namespace Battle
