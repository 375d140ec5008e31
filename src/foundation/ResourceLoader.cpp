/*
 * Loads assets by path and keeps synchronous results in one process-wide map. LoadObject fills the
 * map and Unload empties it, while LoadAsync only reads it and hands out a Handler that carries
 * either the cached object or a running request.
 */
#include "foundation/ResourceLoader.h"

#include <typeinfo>

#include "engine/sys/TypeName.h"

eng::ProcessStatic<std::map<std::string, eng::Ref<eng::Object>, std::less<>>> ResourceLoader::_resourceByPath;

eng::Object* ResourceLoader::LoadObject(std::string_view path) {
  auto& cache = *_resourceByPath;
  auto it = cache.find(path);
  // A null result is stored too, so a missing asset is not looked for again until Unload drops its
  // entry.
  if (it == cache.end()) it = cache.emplace(std::string(path), eng::Resources::Load(path)).first;
  return it->second.get();
}

ResourceLoader::Handler ResourceLoader::LoadAsync(std::string_view path) {
  auto& cache = *_resourceByPath;
  if (auto it = cache.find(path); it != cache.end()) return Handler(std::string(path), nullptr, it->second.get());
  return Handler(std::string(path), eng::Resources::LoadAsync(std::string(path)), nullptr);
}

void ResourceLoader::Unload(std::string_view path) {
  auto& cache = *_resourceByPath;
  auto it = cache.find(path);
  if (it == cache.end()) return;
  // The pointer is taken first because erasing the entry destroys the reference it comes from.
  eng::Object* obj = it->second.get();
  cache.erase(it);
  if (obj != nullptr) eng::Resources::UnloadAsset(obj);
}

bool ResourceLoader::Handler::isDone() const {
  if (_request) return _request->isDone();
  return static_cast<bool>(_obj);
}

void ResourceLoader::Handler::Fetch() {
  // Takes the asset over once the request has finished; earlier calls change nothing, so Get can
  // be called while loading.
  if (_request && !_obj && _request->isDone()) _obj = eng::Ref<eng::Object>(_request->asset());
}

std::string ResourceLoader::Handler::ToString() {
  Fetch();
  std::string type = "null";
  if (eng::Object* obj = _obj.get()) {
    type = eng::sys::TypeName(typeid(*obj));
  }
  return "path:" + _path + ", obj:" + type;
}
