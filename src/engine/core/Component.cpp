#include "engine/core/Component.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"

namespace eng {

Component::~Component() {
  if (registered_) {
    if (Engine* e = Engine::current()) e->objects().Remove(this);
  }
}

uint32_t Component::NumberType(const std::type_info& type) {
  // Kept for the whole process, across resets of its state: live components hold their numbers.
  static std::unordered_map<const std::type_info*, uint32_t> numbers;
  return numbers.try_emplace(&type, static_cast<uint32_t>(numbers.size() + 1)).first->second;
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
