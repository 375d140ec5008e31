#pragma once
// The engine's lists of live scene components, in creation order: what the per-frame passes and the
// global lookups walk. Also the Start queue and the deferred-destroy queue.
#include <cstdint>
#include <vector>

namespace eng {

class Behaviour;
class Component;
class Object;

class ObjectRegistry {
 public:
  void Add(Component* c);
  void Remove(Component* c);

  // Entries of removed components are none until the next Compact.
  const std::vector<Component*>& components() const { return components_; }
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
  // How many registered components there are of each dynamic type number (Component::dynamicTypeNumber).
  const std::vector<uint32_t>& liveByType() const { return liveByType_; }

  void QueueStart(Behaviour* b);
  // Start() for queued behaviours that are enabled and active (queue order).
  void RunStarts();

  void QueueDestroy(Object* o);
  bool destroyQueued() const { return !destroyQueue_.empty(); }
  // Destroys everything queued, including what the hooks queue meanwhile.
  void RunDestroys();

  void Compact();

 private:
  struct Queued {
    Object* object;
    uint32_t slot;
    uint32_t generation;
  };
  std::vector<Component*> components_;
  std::vector<Behaviour*> behaviours_;
  std::vector<uint32_t> liveByType_;
  std::vector<Behaviour*> startQueue_;
  std::vector<Queued> destroyQueue_;
  std::vector<Queued> destroying_;
  bool dirty_ = false;
};

}  // namespace eng
