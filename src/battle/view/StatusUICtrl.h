#pragma once
// A side's status panel: HP and rod gauges, a row of status-effect icons that close up from the first
// slot and blink before they run out, and effect names that fade in one after another. It only draws:
// the fighter ticks it and tells it what to show.
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "battle/view/HPGuageUICtrl.h"
#include "battle/view/RodGuageUICtrl.h"
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/math/Vector3.h"
#include "foundation/MasterEnum/StatusEffectKind.h"

namespace eng {
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace Battle {

class StatusUICtrl : public eng::Behaviour {
  ENG_COMPONENT(Battle::StatusUICtrl)

 public:
  static constexpr int32_t StatusEffectIconLevelMax = 2;
  static constexpr int32_t KindNum = static_cast<int32_t>(MasterEnum::StatusEffectKind::MaxNum);

  // Items handed out in order and taken back to the end of the free list.
  template <class T>
  class UsableObjectRepository {
   public:
    UsableObjectRepository() = default;
    explicit UsableObjectRepository(std::list<T> items) : _unusedList(std::move(items)) {}
    // None when every item is in use.
    T Use() {
      if (_unusedList.empty()) return T{};
      T item = _unusedList.front();
      _unusedList.pop_front();
      _usedList.push_back(item);
      return item;
    }
    void Unuse(T item) {
      _usedList.remove(item);
      _unusedList.push_back(item);
    }
    int32_t usedNum() const { return static_cast<int32_t>(_usedList.size()); }
    int32_t unusedNum() const { return static_cast<int32_t>(_unusedList.size()); }

   private:
    std::list<T> _usedList;
    std::list<T> _unusedList;
  };

  class EnableStatus {
   public:
    MasterEnum::StatusEffectKind _kind = MasterEnum::StatusEffectKind::None;
    eng::Image* _image = nullptr;
    int32_t _level = 0;
    eng::Tween _blinkAnimation;
  };

  class TextDisplaySlot {
   public:
    eng::Text* _text = nullptr;
    bool _positive = false;
    bool _appeared = false;
    eng::Tween _appearSequence;
    eng::Tween _disappearSequence;
    bool appeared() const { return _appeared; }
  };

  void Tick(float deltaTime);
  void SetHPGuage(float newHP, float oldHP, float maxHP);
  void OnRunOutHitTimer();
  void SetRodGuage(float newRate, float oldRate);
  void SetDisplay(MasterEnum::StatusEffectKind kind, bool display, int32_t level, float remainTime);
  void AddDisplayStatusEffectText(MasterEnum::StatusEffectKind kind);
  bool ContainEnableStatus(MasterEnum::StatusEffectKind kind) const;

  // The kinds shown, in slot order (what a text view lists).
  std::vector<MasterEnum::StatusEffectKind> shownKinds() const;
  const std::vector<TextDisplaySlot>& textDisplaySlots() const { return _textDisplaySlots; }
  HPGuageUICtrl* hpGuage() { return _hpGuageUICtrl.get(); }
  RodGuageUICtrl* rodGuage() { return _rodGuageUICtrl.get(); }
  const std::vector<eng::Vector3>& iconSlots() const { return _statusEffectImagePositions; }

 protected:
  void Start() override { Setup(); }
  void OnRemoved() override;

 private:
  void Setup();
  eng::Sprite* SpriteOf(MasterEnum::StatusEffectKind kind, int32_t level) const;
  void PlayAppear(eng::Image* image);
  void CloseUpIcons();
  void AppearText(TextDisplaySlot& slot, MasterEnum::StatusEffectKind kind, float delay);
  void DisappearText(TextDisplaySlot& slot);
  static void HideText(TextDisplaySlot& slot);

  bool _setupDone = false;
  UsableObjectRepository<eng::Image*> _statusEffectImages;
  std::vector<eng::Vector3> _statusEffectImagePositions;
  std::array<std::array<eng::Sprite*, StatusEffectIconLevelMax>, KindNum> _statusEffectSprites{};
  std::array<bool, KindNum> _existsStatusEffectIconPerLevel{};
  std::vector<EnableStatus> _enableStatusList;
  std::unique_ptr<HPGuageUICtrl> _hpGuageUICtrl;
  std::unique_ptr<RodGuageUICtrl> _rodGuageUICtrl;
  std::vector<TextDisplaySlot> _textDisplaySlots;
  std::vector<MasterEnum::StatusEffectKind> _displayTextKindBuffer;
};

}  // namespace Battle
