/*
 * Instantiates the template from its fields, if one is set, with its own transform as parent.
 */
#include "app/TemplateSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"

void TemplateSpawner::OnCreated() {
  if (_template) eng::Instantiate(_template, transform());
}

void TemplateSpawner::Fields(eng::FieldVisitor& f) {
  f("_template", _template);
}
