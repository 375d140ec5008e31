#pragma once
// Clones an effect template under its own node when created, and plays it when asked; outside the
// effect pool.
#include "engine/core/Behaviour.h"

namespace eng {
class GameObject;
}

class EffectTemplateSpawner : public eng::Behaviour {
  ENG_COMPONENT(EffectTemplateSpawner)

 public:
  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;

 private:
  eng::GameObject* _template = nullptr;
  bool _playOnCreate = false;
};
