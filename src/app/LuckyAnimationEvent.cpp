/*
 * Turns a named event of the clip animation on the same object into an effect and a sound.
 */
#include "app/LuckyAnimationEvent.h"

#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "foundation/Layout.h"

void LuckyAnimationEvent::Fields(eng::FieldVisitor& f) {
  f("_playNode", _playNode);
}

void LuckyAnimationEvent::OnCreated() {
  if (auto* clip = gameObject()->GetComponent<eng::ClipAnimation>()) {
    // The handler captures this, so the component must live as long as the clip can raise events.
    clip->onEvent = [this](const std::string& name) { OnClipEvent(name); };
  }
}

void LuckyAnimationEvent::OnClipEvent(const std::string& functionName) {
  // The name must match exactly; other events are ignored.
  if (functionName == "PlaySmokeEffect") PlaySmokeEffect();
}

void LuckyAnimationEvent::PlaySmokeEffect() {
  EffectManager* effects = EffectManager::instance();
  // Without an effect manager the sound is skipped as well.
  if (effects == nullptr) return;
  // A node set through Fields wins; otherwise the child is looked up and kept, with the
  // component's own transform as the fallback.
  if (_playNode == nullptr) _playNode = Layout::Find(transform(), "box/smoke");
  const eng::Transform* at = _playNode != nullptr ? _playNode : transform();
  effects->Play(MasterEnum::Effect::TreasureBoxBounds, at->position());
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::TreasureBoxBounds);
}
