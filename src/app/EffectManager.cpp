/*
 * Plays particle effects from a pool of clones that are reused by template path. A play takes a
 * free clone or makes one, sets its sorting, places it and starts its particle system, then
 * returns the clone's number as the handle. The used flag ties everything together: stopping by
 * handle or id, queries and sorting changes reach only used entries, and Update clears the flag
 * once the particles have died. Entries stay in the pool until one of the destroy methods removes
 * them, so a stopped effect costs no new clone next time.
 */
#include "app/EffectManager.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Waits.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "foundation/AppConst.h"
#include "foundation/ResourceLoader.h"
#include "masterdata/Effect.h"

using eng::ParticleSystem;
using eng::ParticleSystemRenderer;

// The seed starts at 0 and is incremented before use, so the first clone gets 1 and 0 stays free
// to mean that nothing was played.
eng::ProcessStatic<int32_t>& EffectManager::hashSeed() {
  static eng::ProcessStatic<int32_t> seed{0};
  return seed;
}

eng::Transform* EffectManager::Instance::transform() {
  if (!_transform && go) _transform = go->transform();
  return _transform;
}

const std::vector<eng::Ref<ParticleSystemRenderer>>& EffectManager::Instance::renderers() {
  // The flag is separate from the list so that a clone without renderers is not searched again on
  // each call.
  if (!_renderersFound && go) {
    _renderersFound = true;
    for (ParticleSystemRenderer* r : go->GetComponentsInChildren<ParticleSystemRenderer>()) _renderers.emplace_back(r);
  }
  return _renderers;
}

void EffectManager::OnCreated() {
  SingletoneBehaviour::OnCreated();
  _effectRootTrans = eng::GameObject::Create("_EffectRoot", transform())->transform();
}

void EffectManager::Update() {
  // One-shot effects need no stop from their callers: a finished clone is freed here.
  for (const std::unique_ptr<Instance>& e : _instancePool) {
    if (!e->used) continue;
    ParticleSystem* ps = e->psys.get();
    // A clone whose particle system is gone is released too. IsAlive(true) takes child systems
    // into account, so an effect ends only when its last child has finished.
    if (!ps || !ps->IsAlive(true)) StopInstance(*e, true);
  }
}

// The row supplies path and sorting; the id and row are recorded afterwards because the path
// overload clears both. An id without a row gives a warning and none.
EffectManager::Instance* EffectManager::Instantiate(MasterEnum::Effect id) {
  const MasterData::Effect* row = MasterData::Effect::Select(id);
  if (!row) {
    eng::Log::Warning("Effect without a row: " + std::to_string(static_cast<int32_t>(id)));
    return nullptr;
  }
  Instance* e = Instantiate(row->path().current, row->sortingLayerID(), row->sortingOrder());
  if (e) {
    e->effID = id;
    e->mstEffect = row;
  }
  return e;
}

EffectManager::Instance* EffectManager::Instantiate(const std::string& path, int32_t sortingLayerID,
                                                    int32_t sortingOrder) {
  Instance* e = nullptr;
  for (const std::unique_ptr<Instance>& entry : _instancePool) {
    // The go check passes over entries whose object was destroyed elsewhere, for example together
    // with its parent.
    if (!entry->used && entry->path == path && entry->go) {
      e = entry.get();
      break;
    }
  }
  if (e) {
    e->go->SetActive(true);
    e->used = true;
    // The previous play may have switched this clone to unscaled time. Play by id sets its own
    // choice afterwards, while play by path relies on this reset.
    if (ParticleSystem* ps = e->psys.get()) ps->useUnscaledTime = false;
  } else {
    auto* tpl = ResourceLoader::Load<eng::GameObject>(path);
    if (!tpl) {
      eng::Log::Warning("Effect template not found: " + path);
      return nullptr;
    }
    // The template is checked before cloning, so a failed play leaves neither an object in the
    // scene nor an entry in the pool.
    auto* rootPs = tpl->GetComponent<ParticleSystem>();
    if (!rootPs && !tpl->GetComponentInChildren<ParticleSystem>(true)) {
      eng::Log::Warning("Effect template without a particle system: " + path);
      return nullptr;
    }
    auto entry = std::make_unique<Instance>();
    entry->go = eng::Instantiate(tpl, _effectRootTrans);
    entry->path = path;
    entry->used = true;
    // The number is given once, when the clone is made. A clone taken again from the pool
    // therefore returns the same handle as before.
    entry->hash = ++*hashSeed();
    ParticleSystem* ps = entry->go->GetComponent<ParticleSystem>();
    // The system on the root is preferred; otherwise the first one found below it, active or not,
    // stands for the whole effect.
    entry->psys = ps ? ps : entry->go->GetComponentInChildren<ParticleSystem>(true);
    e = entry.get();
    _instancePool.push_back(std::move(entry));
  }
  // Set on every take, since an earlier play or SetSortingOrder may have left other values on a
  // reused clone.
  for (const auto& r : e->renderers()) {
    if (ParticleSystemRenderer* renderer = r.get()) {
      renderer->sortingOrder(sortingOrder);
      renderer->sortingLayerID(sortingLayerID);
    }
  }
  // Cleared so that a reused clone does not answer to the id of its previous play.
  e->effID = MasterEnum::Effect::None;
  e->mstEffect = nullptr;
  return e;
}

int32_t EffectManager::StartPlay(Instance* e, eng::Vector3 position) {
  if (!e) return 0;
  e->transform()->position(position);
  if (ParticleSystem* ps = e->psys.get()) {
    // Rewinds first, because a reused clone may still hold the time at which its last play ended.
    ps->time(0.f);
    ps->Play(true);
  }
  return e->hash;
}

int32_t EffectManager::Play(MasterEnum::Effect id, bool unscaledTime) {
  return Play(id, eng::Vector3{}, unscaledTime);
}

int32_t EffectManager::Play(MasterEnum::Effect id, eng::Vector3 position, bool unscaledTime) {
  Instance* e = Instantiate(id);
  const int32_t handle = StartPlay(e, position);
  if (e) {
    // Set after Instantiate, which resets the flag on reused clones.
    if (ParticleSystem* ps = e->psys.get()) ps->useUnscaledTime = unscaledTime;
  }
  return handle;
}

int32_t EffectManager::Play(const std::string& path, eng::Vector3 position) {
  return StartPlay(Instantiate(path, AppConst::SortingLayerID_Effect(), DefaultSortingOrder), position);
}

// Waits frame by frame until the effect stops playing. With a failed play the handle is 0, which
// no clone has, so the routine ends without waiting.
eng::Routine EffectManager::CoPlay(MasterEnum::Effect id, eng::Vector3 position, bool unscaledTime) {
  const int32_t handle = Play(id, position, unscaledTime);
  while (IsPlaying(handle)) co_await eng::NextFrame();
}

// The entry becomes free at once in both cases, so its handle stops answering even while uncleared
// particles are still fading. Only a clearing stop hides the object. Tweens on the clone's
// transform are killed so that they cannot go on moving it during its next play.
void EffectManager::StopInstance(Instance& e, bool withClear) {
  if (ParticleSystem* ps = e.psys.get()) {
    ps->Stop(true, withClear ? eng::ParticleSystemStopBehavior::StopEmittingAndClear
                             : eng::ParticleSystemStopBehavior::StopEmitting);
  }
  if (withClear && e.go) e.go->SetActive(false);
  e.used = false;
  if (e.go) eng::Tween::KillTarget(e.transform(), false);
}

EffectManager::Instance* EffectManager::FindUsedInstance(int32_t handle) {
  for (const std::unique_ptr<Instance>& e : _instancePool) {
    if (e->used && e->hash == handle) return e.get();
  }
  return nullptr;
}

void EffectManager::Stop(int32_t handle, bool withClear) {
  if (Instance* e = FindUsedInstance(handle)) StopInstance(*e, withClear);
}

void EffectManager::Stop(MasterEnum::Effect id, bool withClear) {
  for (const std::unique_ptr<Instance>& e : _instancePool) {
    if (e->used && e->effID == id) StopInstance(*e, withClear);
  }
}

void EffectManager::Stop(const std::vector<int32_t>& handles) {
  for (int32_t h : handles) Stop(h, true);
}

void EffectManager::StopAll() {
  for (const std::unique_ptr<Instance>& e : _instancePool) {
    if (e->used) StopInstance(*e, true);
  }
}

bool EffectManager::IsPlaying(int32_t handle) {
  Instance* e = FindUsedInstance(handle);
  return e && e->psys && e->psys->isPlaying();
}

bool EffectManager::IsPlaying(MasterEnum::Effect id) {
  for (const std::unique_ptr<Instance>& e : _instancePool) {
    if (e->used && e->effID == id) return e->psys && e->psys->isPlaying();
  }
  return false;
}

void EffectManager::SetSortingOrder(int32_t handle, int32_t order) {
  if (Instance* e = FindUsedInstance(handle)) {
    for (const auto& r : e->renderers()) {
      if (r) r->sortingOrder(order);
    }
  }
}

void EffectManager::SetSortingLayer(int32_t handle, int32_t layerId) {
  if (Instance* e = FindUsedInstance(handle)) {
    for (const auto& r : e->renderers()) {
      if (r) r->sortingLayerID(layerId);
    }
  }
}

eng::Transform* EffectManager::GetTransform(int32_t handle) {
  Instance* e = FindUsedInstance(handle);
  return e ? e->transform() : nullptr;
}

// Frees only idle clones of this path; used ones stay in the pool and keep playing.
void EffectManager::DestoryInstancies(const std::string& path) {
  std::erase_if(_instancePool, [&path](const std::unique_ptr<Instance>& e) {
    if (e->used || e->path != path) return false;
    if (e->go) eng::Destroy(e->go.get());
    return true;
  });
}

// Unlike the version for one path, this also destroys clones in use, so pointers to entries and
// transforms obtained earlier are no longer valid.
void EffectManager::DestroyAllInstances() {
  for (const std::unique_ptr<Instance>& e : _instancePool) {
    if (e->go) eng::Destroy(e->go.get());
  }
  _instancePool.clear();
}
