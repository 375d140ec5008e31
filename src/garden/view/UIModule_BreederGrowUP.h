#pragma once
// The breeder experience panel: adds an amount of experience with an animated gauge and raises the
// breeder level as often as the amount allows. The caller saves afterwards.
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

class UIModule_BreederGrowUP {
 public:
  void Initialize(eng::Transform* rootTrans);
  void SetActive(bool active);
  UIButton* nextButton() const { return _nextButton; }
  // Ends when the player presses Next.
  eng::Routine CoUpdate(int32_t addExp);

 private:
  void ShowNext(int32_t needExp, int32_t skillPoint);
  void ShowLevelMax();

  eng::GameObject* root = nullptr;
  eng::Image* guageImage = nullptr;
  eng::Text* addExpText = nullptr;
  eng::Text* nextExpText = nullptr;
  eng::Text* nextSkillPointText = nullptr;
  UIButton* _nextButton = nullptr;
  UIAnimator* uiAnimator = nullptr;
};
