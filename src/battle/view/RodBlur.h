#pragma once
// The trail behind a rod during a rod burst: ten ghosts of the rod, each rising and fading over
// FadeDuration, staggered; disabled ghosts finish their rise and hide. Follows the frame clock and
// draws its offsets from the shared generator, never from the battle's numbers.
#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace Battle {

class RodBlur : public eng::Behaviour {
  ENG_COMPONENT(Battle::RodBlur)

 public:
  static constexpr float FadeDuration = 0.75f;
  static constexpr int32_t GhostNum = 10;

  class Work {
   public:
    static int32_t ShaderProp_Color();
    void Restart(bool enable, float timer);
    void Update(float deltaTime);

    eng::SpriteRenderer* _sourceRenderer = nullptr;
    eng::Transform* _sourceTransform = nullptr;
    eng::SpriteRenderer* _renderer = nullptr;
    eng::Transform* _transform = nullptr;
    float _timer = 0.f;
    int32_t _xOffset = 0;
    bool enabled = false;
  };

  void SetEnabled(bool enable);
  bool hasGhosts() const { return _works[0]._renderer != nullptr; }
  const Work& work(int32_t i) const { return _works[static_cast<size_t>(i)]; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  eng::SpriteRenderer* _spriteRendere = nullptr;
  std::array<Work, GhostNum> _works{};
};

}  // namespace Battle
