#include "engine/core/Object.h"

#include <vector>

namespace eng {

namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Not a ProcessStatic: the table must outlive every object, and a reset while objects live would
// hand their slots to others. Generations only grow, so a stale Ref never sees a new object.
struct ObjectTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
  int32_t nextId = 1;
};

// Never destroyed: objects held by other statics may be freed after it at exit.
ObjectTable& Table() {
  static ObjectTable* table = new ObjectTable;
  return *table;
}
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : name_(std::move(name)) {
  ObjectTable& t = Table();
  instanceId_ = t.nextId++;
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[slot_].object = this;
  generation_ = t.slots[slot_].generation;
}

Object::~Object() {
  ObjectTable& t = Table();
  Slot& s = t.slots[slot_];
  s.object = nullptr;
  ++s.generation;
  t.free.push_back(slot_);
}

bool Object::IsAlive(uint32_t slot, uint32_t generation) {
  const ObjectTable& t = Table();
  return slot < t.slots.size() && t.slots[slot].generation == generation && t.slots[slot].object;
}

}  // namespace eng
