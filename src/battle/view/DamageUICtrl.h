#pragma once
// The damage and heal numbers that pop above a dragon: up to six digits (larger values show as
// 999999), red with a hyphen for damage, green without a sign for a heal, bigger for later hits of a
// combo. A new number cuts the previous one short.
#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/math/Vector3.h"

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace Battle {

class DamageUICtrl : public eng::Behaviour {
  ENG_COMPONENT(Battle::DamageUICtrl)

 public:
  static constexpr int32_t RedNumberIndex = 0;
  static constexpr int32_t GreenNumberIndex = 1;
  static constexpr int32_t MaxFigure = 6;
  static constexpr int32_t MaxChara = 7;
  static constexpr int32_t DisplayableDamage = 999999;
  static constexpr float SpriteWidth = 56.f;
  static const std::array<std::array<const char*, 10>, 2> NumberSpriteNames;
  static constexpr const char* HyphenSpriteName = "font_0111";

  void Appear(int32_t value, bool heal, int32_t hitCount);
  void SetVisibility(bool visible);
  // The characters shown, left to right (what a text view reads): '-' and the digits.
  std::string shownText() const;
  eng::SpriteRenderer* renderer(int32_t i) const { return _renderers[static_cast<size_t>(i)]; }

 protected:
  void Start() override { Setup(); }

 private:
  void Setup();

  bool _setupDone = false;
  std::array<std::array<eng::Sprite*, 10>, 2> _numberSprites{};
  eng::Sprite* _hyphenSprite = nullptr;
  std::array<eng::SpriteRenderer*, MaxChara> _renderers{};
  std::array<std::array<eng::Vector3, MaxChara>, MaxChara> _initialLocalPositions{};
  eng::Vector3 _initialLocalPos{};
  eng::Vector3 _initialLocalScale{1.f, 1.f, 1.f};
  eng::Tween _sequence;
  std::string _shown;
};

}  // namespace Battle
