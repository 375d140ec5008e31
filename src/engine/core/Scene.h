#pragma once
// Value handle on a loaded scene. A handle of an unloaded scene stays safe: it reports not loaded.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class GameObject;
struct SceneData;

class Scene {
 public:
  Scene() = default;

  bool IsValid() const { return data() != nullptr; }
  bool isLoaded() const;
  std::string name() const;
  int32_t handle() const { return handle_; }
  int rootCount() const;
  // Sibling order.
  std::vector<GameObject*> GetRootGameObjects() const;

  bool operator==(const Scene& o) const { return handle_ == o.handle_; }

  // For the engine.
  explicit Scene(int32_t handle) : handle_(handle) {}
  SceneData* data() const;

 private:
  int32_t handle_ = 0;
};

}  // namespace eng
