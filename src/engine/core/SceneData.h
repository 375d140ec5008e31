#pragma once
// The engine's side of a scene: its roots in sibling order. Owned by SceneSet.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

class GameObject;

struct SceneData {
  int32_t handle = 0;
  std::string name;
  std::vector<std::unique_ptr<GameObject>> roots;
  bool loaded = true;
  bool persistent = false;  // the keep-alive scene
};

// The loaded scenes in load order, the active one, and the keep-alive scene (not enumerated).
class SceneSet {
 public:
  SceneSet();
  ~SceneSet();

  SceneData* Add(std::string name);
  SceneData* Find(int32_t handle) const;
  SceneData* FindByName(std::string_view name) const;
  // Takes the scene out of the list (its roots must already be gone).
  void Remove(SceneData* scene);

  const std::vector<std::unique_ptr<SceneData>>& loaded() const { return loaded_; }
  SceneData* active() const { return active_; }
  void SetActive(SceneData* s) { active_ = s; }
  SceneData* persistent() const { return persistent_.get(); }
  // Roots of unloaded scenes wait here for the destroy phase; not a scene anyone can find.
  SceneData* graveyard() const { return graveyard_.get(); }

 private:
  std::vector<std::unique_ptr<SceneData>> loaded_;
  std::unique_ptr<SceneData> persistent_;
  std::unique_ptr<SceneData> graveyard_;
  SceneData* active_ = nullptr;
  int32_t nextHandle_ = 1;
};

}  // namespace eng
