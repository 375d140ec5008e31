#pragma once
// A side's ability banners: four items that slide in with the name of an ability as it takes effect,
// stay a while and slide out. A fifth ability waits in a queue of at most ten (the oldest waiting one
// is dropped); an ability already on screen restarts its own banner.
#include <array>
#include <cstdint>
#include <deque>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/math/Vector3.h"
#include "foundation/MasterEnum/Ability.h"

namespace eng {
class Image;
class Text;
class Transform;
}  // namespace eng

namespace MasterData {
class Ability;
}

namespace Battle {

class AbilityUICtrl : public eng::Behaviour {
  ENG_COMPONENT(Battle::AbilityUICtrl)

 public:
  static constexpr int32_t ItemNum = 4;
  static constexpr int32_t QueueMaxSize = 10;
  // How far left of its place a hidden banner waits.
  static constexpr float HiddenOffset = 40.f;

  enum class ItemStatus : int32_t { Hidden = 0, Displayed = 1 };

  class Item {
   public:
    void Build(eng::Transform* root);
    void Show(const MasterData::Ability& ability);
    void Hide();
    void StartDisappear();

    eng::Transform* _root = nullptr;
    eng::Image* _bgImage = nullptr;
    eng::Text* _text = nullptr;
    eng::Vector3 _initialRootLocalPos{};
    eng::Vector3 _hiddenRootLocalPos{};
    float _displayTimer = 0.f;
    ItemStatus status = ItemStatus::Hidden;
    MasterEnum::Ability displayedAbility = MasterEnum::Ability::None;
  };

  void Appear(const MasterData::Ability& mstAbility);
  void Tick(float deltaTime);
  const Item& item(int32_t i) const { return _items[static_cast<size_t>(i)]; }
  const std::deque<const MasterData::Ability*>& queue() const { return _queue; }

 protected:
  void OnCreated() override;

 private:
  std::array<Item, ItemNum> _items{};
  std::deque<const MasterData::Ability*> _queue;
};

}  // namespace Battle
