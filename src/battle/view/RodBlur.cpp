/*
 * Runs a set of ghost sprites that copy the rod's current sprite and position. SetEnabled creates
 * them on first use and staggers their timers; after that the frame update moves each Work through
 * its rise and either restarts or hides it at the end.
 */
#include "battle/view/RodBlur.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Easings.h"

namespace Battle {
namespace {
constexpr float kRise = 60.f;
constexpr float kBaseY = -7.f;
constexpr int32_t kOffsetMin = -5;
constexpr int32_t kOffsetEnd = 5;
}  // namespace

int32_t RodBlur::Work::ShaderProp_Color() {
  static const int32_t id = eng::Shader::PropertyToID("_Color");
  return id;
}

void RodBlur::Work::Restart(bool enable, float timer) {
  enabled = enable;
  _timer = timer;
  _xOffset = eng::Random::Range(kOffsetMin, kOffsetEnd);
}

void RodBlur::Work::Update(float deltaTime) {
  // Update also runs before the first enabling, when no ghost exists yet.
  if (_renderer == nullptr) return;
  // The exact comparison works because std::min below caps the timer at this very value.
  if (_timer == FadeDuration) {
    if (!enabled) {
      _renderer->gameObject()->SetActive(false);
      return;
    }
    Restart(true, 0.f);
    return;
  }
  const float a = std::clamp(_timer / FadeDuration, 0.f, 1.f);
  _renderer->gameObject()->SetActive(true);
  // The rod's position is read anew each frame, so ghosts follow it. Adding kOffsetEnd turns the
  // lowest draw, -5, into 0, and the height runs from -7 through 23 halfway to 53.
  _transform->position(_sourceTransform->position() +
                       eng::Vector3{static_cast<float>(_xOffset + kOffsetEnd), kRise * a + kBaseY, 0.f});
  _renderer->sprite(_sourceRenderer->sprite());
  _renderer->color({1.f, 1.f, 1.f, 1.f - Easings::SineEaseOut(a)});
  eng::MaterialPropertyBlock block;
  block.SetColor(ShaderProp_Color(), {10.f, 5.f, 3.f, 0.3f});
  _renderer->SetPropertyBlock(block);
  _timer = std::min(_timer + deltaTime, FadeDuration);
}

void RodBlur::OnCreated() {
  _spriteRendere = gameObject()->GetComponent<eng::SpriteRenderer>();
}

void RodBlur::SetEnabled(bool enable) {
  if (_spriteRendere == nullptr) return;
  if (enable && !hasGhosts()) {
    for (int32_t i = 0; i < GhostNum; ++i) {
      Work& w = _works[static_cast<size_t>(i)];
      eng::GameObject* ghost = eng::GameObject::Create("b" + std::to_string(i), transform());
      w._renderer = ghost->AddComponent<eng::SpriteRenderer>();
      w._renderer->sortingLayerID(_spriteRendere->sortingLayerID());
      // One order lower, so the ghosts are drawn behind the rod.
      w._renderer->sortingOrder(_spriteRendere->sortingOrder() - 1);
      w._renderer->sprite(_spriteRendere->sprite());
      w._transform = ghost->transform();
      w._sourceRenderer = _spriteRendere;
      w._sourceTransform = transform();
    }
  }
  if (!hasGhosts()) return;
  for (int32_t i = 0; i < GhostNum; ++i) {
    // Start times are 0.075 seconds apart, from 0 to 0.675. Disabling staggers them again, so the
    // last ghost hides first and ghost 0 last.
    _works[static_cast<size_t>(i)].Restart(enable, FadeDuration / static_cast<float>(GhostNum) * static_cast<float>(i));
  }
}

void RodBlur::Update() {
  const float dt = eng::Time::deltaTime();
  for (Work& w : _works) w.Update(dt);
}

}  // namespace Battle
