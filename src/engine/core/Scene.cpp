/*
 * Resolves scene handles through the current engine's SceneSet on each call, and maintains that
 * set. A Scene stores only a number, so once its scene is removed the lookup finds nothing and the
 * accessors answer false, zero or empty. Numbers come from a rising counter, so an old handle does
 * not match a later scene.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneData.h"

namespace eng {

SceneData* Scene::data() const {
  Engine* e = Engine::current();
  return e && handle_ ? e->scenes().Find(handle_) : nullptr;
}

bool Scene::isLoaded() const {
  SceneData* d = data();
  return d && d->loaded;
}

std::string Scene::name() const {
  SceneData* d = data();
  return d ? d->name : std::string();
}

int Scene::rootCount() const {
  SceneData* d = data();
  return d ? static_cast<int>(d->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  if (SceneData* d = data()) {
    for (auto& r : d->roots) out.push_back(r.get());
  }
  return out;
}

SceneSet::SceneSet() : persistent_(std::make_unique<SceneData>()), graveyard_(std::make_unique<SceneData>()) {
  graveyard_->loaded = false;
  persistent_->handle = nextHandle_++;
  persistent_->name = "DontDestroyOnLoad";
  persistent_->persistent = true;
  // The persistent scene has taken handle 1, so this unnamed starting scene gets 2. Handle 0 stays
  // free to mean no scene.
  active_ = Add(std::string());
}

SceneSet::~SceneSet() = default;

SceneData* SceneSet::Add(std::string name) {
  auto s = std::make_unique<SceneData>();
  s->handle = nextHandle_++;
  s->name = std::move(name);
  loaded_.push_back(std::move(s));
  return loaded_.back().get();
}

SceneData* SceneSet::Find(int32_t handle) const {
  if (persistent_->handle == handle) return persistent_.get();
  for (auto& s : loaded_) {
    if (s->handle == handle) return s.get();
  }
  return nullptr;
}

SceneData* SceneSet::FindByName(std::string_view name) const {
  for (auto& s : loaded_) {
    // Names may repeat: the scene loaded first wins. The persistent scene is not searched.
    if (s->name == name) return s.get();
  }
  return nullptr;
}

void SceneSet::Remove(SceneData* scene) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [scene](const auto& p) { return p.get() == scene; });
  if (it == loaded_.end()) return;
  // Holds the scene until the function returns, so it is destroyed only after active_ has moved to
  // the oldest remaining scene or to null.
  std::unique_ptr<SceneData> owned = std::move(*it);
  loaded_.erase(it);
  if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

}  // namespace eng
