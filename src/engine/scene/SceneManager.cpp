/*
 * Loads, unloads and finds scenes in the current engine's scene set. A load first builds detached
 * roots from a registered source or a JSON document, then clears out the old scenes if it is a
 * Single load, adds the new scene and attaches the roots to it. The async forms queue that same
 * work with the engine and hand back an operation to wait on. Callers get scenes as handles, not
 * as pointers to the scene data.
 */
#include "engine/scene/SceneManager.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/AssetStore.h"
#include "engine/assets/NodeDocument.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLife.h"
#include "engine/core/ProcessStatic.h"

namespace eng {

namespace {
// The transparent comparator lets find() take a string_view without building a string first.
ProcessStatic<std::map<std::string, SceneManager::Source, std::less<>>>& Sources() {
  static ProcessStatic<std::map<std::string, SceneManager::Source, std::less<>>> sources;
  return sources;
}

// A registered source wins over a document of the same name, which is then not read. No value
// means failure, while an empty list is a valid scene without roots.
std::optional<std::vector<std::unique_ptr<GameObject>>> BuildRoots(std::string_view name) {
  if (auto it = Sources()->find(name); it != Sources()->end()) return it->second();
  const std::string path = "Scenes/" + std::string(name);
  std::optional<nlohmann::json> doc = AssetStore::instance().ReadJson(path);
  if (!doc) {
    Log::Error("Scene cannot be loaded: " + std::string(name));
    return std::nullopt;
  }
  // value() throws on JSON that is not an object, so is_object() has to be tested first.
  if (!doc->is_object() || doc->value("$type", std::string()) != "Scene") {
    Log::Error("Not a scene document: " + path);
    return std::nullopt;
  }
  return NodeDocument::BuildScene(*doc, path);
}

// The roots wait in the graveyard, marked, for the destroy phase.
void Unload(Engine& engine, SceneData* scene) {
  SceneData* graveyard = engine.scenes().graveyard();
  // Moving a root changes the list, so the loop takes the front one each time instead of
  // iterating. It ends because MoveRoot takes the root out of this scene.
  while (!scene->roots.empty()) {
    GameObject* root = scene->roots.front().get();
    ObjectLife::MarkPendingDestroy(root);
    engine.objects().QueueDestroy(root);
    ObjectLife::MoveRoot(root, graveyard);
  }
  scene->loaded = false;
  engine.scenes().Remove(scene);
}
}  // namespace

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  Engine* engine = Engine::current();
  if (!engine) return {};
  // Building comes before any unloading, so a failed build returns while the old scenes are still
  // in place.
  std::optional<std::vector<std::unique_ptr<GameObject>>> roots = BuildRoots(name);
  if (!roots) return {};
  SceneSet& scenes = engine->scenes();
  if (mode == LoadSceneMode::Single) {
    while (!scenes.loaded().empty()) Unload(*engine, scenes.loaded().front().get());
  }
  SceneData* scene = scenes.Add(std::string(name));
  // An additive load becomes the active scene only when there is no active one.
  if (mode == LoadSceneMode::Single || !scenes.active()) scenes.SetActive(scene);
  // Copied before attaching, so the return value does not read the scene data after the new
  // objects' hooks have run.
  const int32_t handle = scene->handle;
  for (auto& root : *roots) ObjectLife::Attach(std::move(root), nullptr, scene);
  return Scene(handle);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (Engine* engine = Engine::current()) {
    engine->SchedulePendingLoad([op, name = std::move(name), mode] {
      LoadScene(name, mode);
      // Completes even when LoadScene gave an invalid scene, so completion alone does not mean
      // success.
      op->Complete();
    });
  }
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  Engine* engine = Engine::current();
  SceneData* data = scene.data();
  if (!engine || !data || data->persistent || !data->loaded) return nullptr;
  if (engine->scenes().loaded().size() < 2) {
    Log::Warning("The last loaded scene cannot be unloaded: " + data->name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // Captures the handle instead of the data pointer, because the scene may be gone by the time
  // this runs.
  engine->SchedulePendingLoad([op, handle = scene.handle()] {
    Engine* e = Engine::current();
    SceneData* d = e ? e->scenes().Find(handle) : nullptr;
    // The conditions are checked again because they may have changed since the request. With two
    // scenes loaded and an unload queued for each, both requests pass the first check, but the
    // second finds one scene left here and does nothing.
    if (d && d->loaded && !d->persistent && e->scenes().loaded().size() > 1) Unload(*e, d);
    op->Complete();
  });
  return op;
}

int SceneManager::sceneCount() {
  Engine* engine = Engine::current();
  return engine ? static_cast<int>(engine->scenes().loaded().size()) : 0;
}

Scene SceneManager::GetSceneAt(int index) {
  Engine* engine = Engine::current();
  if (!engine || index < 0 || index >= sceneCount()) return {};
  return Scene(engine->scenes().loaded()[index]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  Engine* engine = Engine::current();
  SceneData* s = engine ? engine->scenes().FindByName(name) : nullptr;
  return s ? Scene(s->handle) : Scene();
}

Scene SceneManager::GetActiveScene() {
  Engine* engine = Engine::current();
  SceneData* s = engine ? engine->scenes().active() : nullptr;
  return s ? Scene(s->handle) : Scene();
}

void SceneManager::MoveGameObjectToScene(GameObject* root, Scene scene) {
  SceneData* s = scene.data();
  // Children are refused because MoveRoot works on roots; moving a child would need it detached
  // from its parent first.
  if (!root || !s || !s->loaded || !root->inScene() || root->transform()->parent()) {
    Log::Warning("MoveGameObjectToScene needs a root object and a loaded scene");
    return;
  }
  ObjectLife::MoveRoot(root, s);
}

// Registering a name again replaces its earlier source.
void SceneManager::RegisterSource(std::string name, Source source) {
  Sources()->insert_or_assign(std::move(name), std::move(source));
}

void DontDestroyOnLoad(GameObject* root) {
  Engine* engine = Engine::current();
  // A missing root, no engine or an object outside any scene is ignored silently; only a child
  // object gets a warning.
  if (!root || !engine || !root->inScene()) return;
  if (root->transform()->parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + root->name());
    return;
  }
  ObjectLife::MoveRoot(root, engine->scenes().persistent());
}

}  // namespace eng
