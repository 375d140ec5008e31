#pragma once
// The screen of a special, a rod skill or a rod burst start-up: the black full-screen image dimming and
// lighting the scene ("SpriteRoot/Effect/FullScreenImage") and the special window with the special's or
// rod's name or the rod burst's title ("UIRoot/Canvas/SpecialWindow"). Driven by the battle's events;
// draws only.
#include <string>

#include "battle/BattleEvent.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng

namespace Battle {

class SpecialWindowCtrl {
 public:
  static constexpr float DimSeconds = 0.25f;

  explicit SpecialWindowCtrl(eng::Transform* sceneRoot);
  SpecialWindowCtrl(const SpecialWindowCtrl&) = delete;
  SpecialWindowCtrl& operator=(const SpecialWindowCtrl&) = delete;

  void OnBattleEvent(const BattleEvent& event);

  eng::SpriteRenderer* dimImage() const { return _dim; }
  eng::GameObject* window() const { return _window; }
  eng::Text* text() const { return _text; }
  // The window's text while it is shown, else empty.
  std::string Describe() const;

 private:
  eng::SpriteRenderer* _dim = nullptr;
  eng::GameObject* _window = nullptr;
  eng::Text* _text = nullptr;
};

}  // namespace Battle
