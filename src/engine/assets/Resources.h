#pragma once
// Assets and templates by resource path ("Templates/DialogWindow", "Text/rights"). The store keeps what
// it loaded by path until UnloadAsset; a missing or refused asset gives none (never throws).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"

namespace eng {

class Object;

class ResourceRequest final : public AsyncOperation {
 public:
  explicit ResourceRequest(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }
  // None until done, and none when the asset is missing (or was unloaded since).
  Object* asset() const { return asset_.get(); }

 private:
  friend class Resources;
  std::string path_;
  Ref<Object> asset_;
};

class Resources {
 public:
  // An asset, or the root of a template (a GameObject tree that is never active).
  static Object* Load(std::string_view path);
  // None when missing or of another type.
  template <class T>
  static T* Load(std::string_view path) {
    return dynamic_cast<T*>(Load(path));
  }
  // Completes in the pending-loads phase of the next frame.
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string path);
  // Frees a loaded asset or template: Refs to it become none, and the next Load reads the file again.
  static void UnloadAsset(Object* asset);
  // A document at this path is being built (a prefab that would include itself).
  static bool building(std::string_view path);
};

}  // namespace eng
