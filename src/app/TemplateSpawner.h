#pragma once
// Clones any template under its own node when created.
#include "engine/core/Behaviour.h"

namespace eng {
class GameObject;
}

class TemplateSpawner : public eng::Behaviour {
  ENG_COMPONENT(TemplateSpawner)

 public:
  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;

 private:
  eng::GameObject* _template = nullptr;
};
