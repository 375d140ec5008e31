#pragma once
// Scenes by name: built from the node document Scenes/<Name> (or a source registered for the name).
// Single loads unload every other scene except the keep-alive one (their objects are destroyed with
// their hooks in this frame's destroy phase); additive loads add the scene and keep the active one.
// Scenes enumerate in load order, roots in sibling order; the keep-alive scene is not enumerated.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace eng {

class GameObject;

enum class LoadSceneMode : int32_t { Single, Additive };

class SceneManager {
 public:
  // Builds detached roots for a scene (tests and trivial code-built scenes).
  using Source = std::function<std::vector<std::unique_ptr<GameObject>>()>;

  // Now: the new objects' hooks run inside the call. Invalid when the scene does not exist or its
  // document is refused (one error); then nothing is unloaded.
  static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // One frame later, in the pending-loads phase.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  // One frame later; none for a scene that is not loaded or is the only one.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(std::string_view name);
  static Scene GetActiveScene();
  static void MoveGameObjectToScene(GameObject* root, Scene scene);

  static void RegisterSource(std::string name, Source source);
};

// Moves a root object into the keep-alive scene, which no scene load unloads.
void DontDestroyOnLoad(GameObject* root);

}  // namespace eng
