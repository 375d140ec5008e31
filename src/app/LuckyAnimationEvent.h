#pragma once
// The hook the lucky box's clip animation calls when the box bounces: a smoke puff and a sound.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

class LuckyAnimationEvent : public eng::Behaviour {
  ENG_COMPONENT(LuckyAnimationEvent)

 public:
  void PlaySmokeEffect();

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;

 private:
  void OnClipEvent(const std::string& functionName);

  eng::Transform* _playNode = nullptr;
};
