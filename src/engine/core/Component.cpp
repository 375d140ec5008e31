#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"

namespace eng {

Component::~Component() {
  if (registered_) {
    if (Engine* e = Engine::current()) e->objects().Remove(this);
  }
}

Transform* Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(std::string_view t) const {
  return gameObject_->CompareTag(t);
}

}  // namespace eng
