#pragma once
// A side's three special buttons as the screen shows them: the face of a filled or empty slot, the
// charge bar, the full-charge frame that blinks, the seal mark, the uses left and the greyed icon
// while no special can be chosen. A press on a human side's button is handed to the player's operator,
// whose tap the fighter's specials take (with its sound) at the next tick.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class UIButton;

namespace Battle {

class DragonCtrl;
class HumanOperator;
class SkillButton;

class SpecialButtonsUICtrl {
 public:
  static constexpr eng::Color UsableTextColor{1.f, 1.f, 1.f, 1.f};
  static constexpr eng::Color DontUsableTextColor{0.5f, 0.5f, 0.5f, 0.5f};
  static constexpr eng::Color IconLit{1.f, 1.f, 1.f, 1.f};
  static constexpr eng::Color IconGrey{0.5f, 0.5f, 0.5f, 1.f};

  class Slot {
   public:
    eng::GameObject* _root = nullptr;
    // Its press handler holds the battle's operator: it is taken off when the views go.
    eng::Ref<UIButton> _button;
    eng::Image* _fadeImage = nullptr;
    eng::Image* _fullImage = nullptr;
    eng::Image* _frameImage = nullptr;
    eng::Image* _iconImage = nullptr;
    eng::Image* _sealImage = nullptr;
    eng::Text* _usableNumText = nullptr;
    SkillButton* _skillButton = nullptr;
  };

  // The side's button node holds "Button_Skill_0" … "Button_Skill_2".
  explicit SpecialButtonsUICtrl(eng::Transform* buttonsRoot);
  ~SpecialButtonsUICtrl();
  SpecialButtonsUICtrl(const SpecialButtonsUICtrl&) = delete;
  SpecialButtonsUICtrl& operator=(const SpecialButtonsUICtrl&) = delete;

  // A dragon entered: faces, icons and the press handlers for its slots.
  void Bind(const DragonCtrl& dragon, HumanOperator* human);
  // Every battle tick: charge, seal, uses and icon colour.
  void Refresh(const DragonCtrl& dragon);
  const Slot& slot(int32_t i) const { return _slots[static_cast<size_t>(i)]; }

 private:
  void UpdateGuage(Slot& slot, float rate, bool full);

  std::array<Slot, 3> _slots{};
};

}  // namespace Battle
