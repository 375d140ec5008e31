/*
 * Makes its own clone of a template under this node on creation, without the pool.
 */
#include "app/EffectTemplateSpawner.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

void EffectTemplateSpawner::OnCreated() {
  if (!_template) return;
  eng::GameObject* clone = eng::Instantiate(_template, transform());
  if (!_playOnCreate || !clone) return;
  // Only a particle system on the clone's root is started from here.
  if (auto* ps = clone->GetComponent<eng::ParticleSystem>()) ps->Play(true);
}

// Exposes the template and the play flag to the field visitor under these names.
void EffectTemplateSpawner::Fields(eng::FieldVisitor& f) {
  f("_template", _template);
  f("_playOnCreate", _playOnCreate);
}
