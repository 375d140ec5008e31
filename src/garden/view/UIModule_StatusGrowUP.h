#pragma once
// The status growth panel: six gauges filled one after another, the amount each status grows, the
// result capped at the maxima; stored into the current dragon when Next is pressed.
#include <array>
#include <cstdint>

#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class UIAnimator;
class UIButton;

class UIModule_StatusGrowUP {
 public:
  class Item {
   public:
    eng::GameObject* _root = nullptr;
    eng::Image* _guage = nullptr;
    eng::Text* _label = nullptr;
    eng::Text* _value = nullptr;
    eng::Text* _growValue = nullptr;
  };

  void Initialize(eng::Transform* root);
  void SetActive(bool active);
  UIButton* nextButton() const { return _nextButton; }
  // Nothing is written before Next is pressed.
  eng::Routine CoUpdate(std::array<int32_t, 6> growStatusValues);

 private:
  void ShowGrowth(Item& item, int32_t grow, bool atMax);

  eng::GameObject* _root = nullptr;
  std::array<Item, 6> _items{};
  UIButton* _nextButton = nullptr;
  UIAnimator* _uiAnimator = nullptr;
};
