#pragma once
// Afterimages of a sprite: four renderers in a ring under the model root ("Blur" → "B0".."B3"),
// placed at the owner's pose every interval. Velocity trails fade by colour; radial ones grow and fade.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/math/Color.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng

class Blur {
 public:
  enum class BlurType : int32_t { Velocity = 0, Radial = 1 };
  static constexpr int32_t BlurNum = 4;
  static constexpr float VelocityBlurInterval = 1.f / 60.f;
  static constexpr float RadialBlurInterval = 0.1f;

  // Without a sprite renderer (a UI image model) the blur is empty and does nothing.
  Blur(eng::Transform* owner, eng::SpriteRenderer* ownerRenderer);

  bool available() const { return _blurRoot != nullptr; }
  void SetBlurColor(eng::Color color) { _blurColor = color; }
  void StartBlur(BlurType type);
  void StopBlur();
  void Update(float dt);

  bool blurEnable() const { return _blurEnable; }
  int32_t blurIndex() const { return _blurIndex; }
  eng::SpriteRenderer* blurRenderer(int32_t i) const { return _blurRenderers[static_cast<size_t>(i)]; }

 private:
  struct RadialWork {
    float _time = 0.f;
  };
  void PlaceAfterimage();
  void GrowRadial(float dt);

  BlurType _type = BlurType::Velocity;
  eng::Transform* _ownerTransform;
  eng::SpriteRenderer* _ownerSpriteRenderer;
  eng::Color _blurColor = eng::Color::white();
  eng::GameObject* _blurRoot = nullptr;
  std::array<eng::SpriteRenderer*, BlurNum> _blurRenderers{};
  bool _blurEnable = false;
  int32_t _blurIndex = 0;
  float _blurTimer = 0.f;
  std::array<RadialWork, BlurNum> _radialWorks{};
};
