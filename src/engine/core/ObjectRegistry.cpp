/*
 * Keeps index-addressed lists of components and behaviours, and drains the queues for Start calls
 * and deferred destruction. Removal only blanks an entry, so the indices stored in the other
 * objects stay right; Compact later closes the gaps and rewrites those indices. RunDestroys
 * finishes with that compaction.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectLife.h"

namespace eng {

void ObjectRegistry::Add(Component* c) {
  c->registered_ = true;
  c->registryIndex_ = components_.size();
  components_.push_back(c);
  const uint32_t type = c->dynamicTypeNumber();
  if (type >= liveByType_.size()) liveByType_.resize(type + 1, 0);
  ++liveByType_[type];
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    b->listIndex_ = behaviours_.size();
    behaviours_.push_back(b);
  }
}

void ObjectRegistry::Remove(Component* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  components_[c->registryIndex_] = nullptr;
  --liveByType_[c->dynamicTypeNumber()];
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    behaviours_[b->listIndex_] = nullptr;
    if (b->pendingStart_) {
      b->pendingStart_ = false;
      // RunStarts skips null entries, so a behaviour removed before its turn is not called through
      // a stale pointer.
      std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<Behaviour*>(nullptr));
    }
  }
  dirty_ = true;
}

void ObjectRegistry::QueueStart(Behaviour* b) {
  b->pendingStart_ = true;
  startQueue_.push_back(b);
}

void ObjectRegistry::RunStarts() {
  size_t n = startQueue_.size();
  if (n == 0) return;
  // A Start that queues more behaviours appends behind n, so they wait for the next call. With 3
  // queued and 1 added meanwhile, the erase below drops 3 and keeps 1.
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = startQueue_[i];
    if (!b) continue;
    startQueue_[i] = nullptr;
    b->pendingStart_ = false;
    if (b->enabledState_ && !b->started_) {
      b->started_ = true;
      ObjectLife::Call(b, "Start", [b] { b->Start(); });
    }
  }
  startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(n));
}

void ObjectRegistry::QueueDestroy(Object* o) {
  destroyQueue_.push_back({o, o->slot(), o->generation()});
}

void ObjectRegistry::RunDestroys() {
  while (!destroyQueue_.empty()) {
    // Destroy hooks may queue more objects, which would invalidate this iteration if both used one
    // vector. The outer loop repeats until a round adds nothing.
    destroying_.swap(destroyQueue_);
    for (const Queued& q : destroying_) {
      if (Object::IsAlive(q.slot, q.generation)) ObjectLife::DestroyNow(q.object);
    }
    destroying_.clear();
  }
  Compact();
}

void ObjectRegistry::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->listIndex_ = i;
}

}  // namespace eng
