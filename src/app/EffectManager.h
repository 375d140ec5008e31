#pragma once
// Particle effects by effect id or template path: one pool of clones, each handed out under a handle
// (1, 2, 3 … in creation order, never reused); a finished clone goes back to the pool by itself in
// the manager's per-frame pass and is taken again by the next play of its template.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/MasterEnum/Effect.h"
#include "foundation/SingletoneBehaviour.h"

namespace MasterData {
class Effect;
}
namespace eng {
class GameObject;
class ParticleSystem;
class ParticleSystemRenderer;
class Transform;
}  // namespace eng

class EffectManager : public SingletoneBehaviour<EffectManager> {
  ENG_COMPONENT(EffectManager)

 public:
  static constexpr int32_t DefaultSortingOrder = 0;

  class Instance {
   public:
    eng::Ref<eng::GameObject> go;
    int32_t hash = 0;
    std::string path;
    MasterEnum::Effect effID = MasterEnum::Effect::None;
    const MasterData::Effect* mstEffect = nullptr;
    bool used = false;
    eng::Ref<eng::ParticleSystem> psys;

    eng::Transform* transform();
    const std::vector<eng::Ref<eng::ParticleSystemRenderer>>& renderers();

   private:
    eng::Transform* _transform = nullptr;
    bool _renderersFound = false;
    std::vector<eng::Ref<eng::ParticleSystemRenderer>> _renderers;
  };

  // The handle of the play; 0 when the effect has no template or the template no particle system.
  int32_t Play(MasterEnum::Effect id, bool unscaledTime = false);
  int32_t Play(MasterEnum::Effect id, eng::Vector3 position, bool unscaledTime = false);
  int32_t Play(const std::string& path, eng::Vector3 position);
  eng::Routine CoPlay(MasterEnum::Effect id, eng::Vector3 position, bool unscaledTime = false);

  void Stop(int32_t handle, bool withClear = true);
  void Stop(MasterEnum::Effect id, bool withClear = true);
  void Stop(const std::vector<int32_t>& handles);
  void StopAll();
  bool IsPlaying(int32_t handle);
  bool IsPlaying(MasterEnum::Effect id);
  void SetSortingOrder(int32_t handle, int32_t order);
  void SetSortingLayer(int32_t handle, int32_t layerId);
  eng::Transform* GetTransform(int32_t handle);
  Instance* FindUsedInstance(int32_t handle);
  void DestoryInstancies(const std::string& path);
  void DestroyAllInstances();

  // The pool entry taken; none when the template is missing or has no particle system.
  Instance* Instantiate(MasterEnum::Effect id);
  Instance* Instantiate(const std::string& path, int32_t sortingLayerID, int32_t sortingOrder);

  const std::vector<std::unique_ptr<Instance>>& instancePool() const { return _instancePool; }
  eng::Transform* effectRootTrans() const { return _effectRootTrans; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  static eng::ProcessStatic<int32_t>& hashSeed();
  int32_t StartPlay(Instance* instance, eng::Vector3 position);
  void StopInstance(Instance& instance, bool withClear);

  eng::Transform* _effectRootTrans = nullptr;
  std::vector<std::unique_ptr<Instance>> _instancePool;
};
