/*
 * Turns a resource path into a live object that a process-wide cache owns. Load answers from the
 * cache first, then reads the file and picks a reader by extension: text is wrapped directly,
 * while LoadJson chooses between a node template and a registered asset type by "$type". Failures
 * are not cached, so a later call tries the file again. LoadAsync runs the same Load later, and
 * UnloadAsset drops the cache's ownership.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/NodeDocument.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace eng {

// The loader gives an asset its path before reading it.
struct AssetLoading {
  static void SetPath(Asset& asset, std::string path) { asset.path_ = std::move(path); }
};

namespace {
struct Cache {
  std::map<std::string, std::unique_ptr<Object>, std::less<>> byPath;
  std::set<std::string, std::less<>> loading;  // documents being built: a prefab that includes itself
};

ProcessStatic<Cache>& TheCache() {
  static ProcessStatic<Cache> cache;
  return cache;
}

// "Text/rights" gives "rights"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::unique_ptr<Object> LoadJson(const AssetStore::File& file, std::string_view path) {
  std::optional<nlohmann::json> doc = AssetStore::ParseJson(file);
  if (!doc) return nullptr;
  auto type = doc->is_object() ? doc->find("$type") : doc->end();
  if (!doc->is_object() || type == doc->end() || !type->is_string()) {
    Log::Error("JSON asset without a \"$type\": " + file.name);
    return nullptr;
  }
  const std::string typeName = type->get<std::string>();
  // A template leaves here, so the path and name set below apply only to registered asset types.
  if (typeName == "GameObject") return NodeDocument::BuildTemplate(*doc, file.name);
  const AssetType* assetType = AssetTypes::Find(typeName);
  if (!assetType) {
    Log::Error("Unknown asset type \"" + typeName + "\" in " + file.name);
    return nullptr;
  }
  std::unique_ptr<Asset> asset = assetType->create();
  AssetLoading::SetPath(*asset, std::string(path));
  std::string error;
  bool ok = false;
  // An exception from Read, such as a JSON type error, becomes an ordinary refusal with its text
  // in the log.
  try {
    ok = asset->Read(*doc, error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!ok) {
    Log::Error("Asset refused, " + file.name + ": " + error);
    return nullptr;
  }
  // Set after Read, so the path's last segment replaces a name that Read may have given.
  asset->name(LastSegment(path));
  return asset;
}
}  // namespace

Object* Resources::Load(std::string_view path) {
  Cache& cache = *TheCache();
  if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return it->second.get();
  // Stops endless recursion: while "A" is being built, a nested Load("A") gets null, and
  // building("A") tells the caller why.
  if (cache.loading.count(path)) return nullptr;
  std::optional<AssetStore::File> file = AssetStore::instance().Read(path);
  if (!file) return nullptr;

  std::unique_ptr<Object> loaded;
  if (file->extension == ".txt") {
    auto text = std::make_unique<TextAsset>(std::move(file->bytes));
    text->name(LastSegment(path));
    loaded = std::move(text);
  } else if (file->extension == ".json") {
    // Nested loads may add their own paths meanwhile; set iterators stay valid, so the marker
    // still erases the right entry.
    auto marker = cache.loading.emplace(path).first;
    loaded = LoadJson(*file, path);
    cache.loading.erase(marker);
  } else {
    Log::Warning("Asset kind not supported (only .txt and .json load): " + file->name);
  }
  if (!loaded) return nullptr;
  if (auto* asset = dynamic_cast<Asset*>(loaded.get())) asset->path_ = std::string(path);
  Object* result = loaded.get();
  cache.byPath.emplace(std::string(path), std::move(loaded));
  return result;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string path) {
  auto request = std::make_shared<ResourceRequest>(std::move(path));
  // The lambda shares ownership of the request, so it survives even if the caller drops it. A
  // failed load still completes, with no asset.
  auto complete = [request] {
    request->asset_.reset(Load(request->path_));
    request->Complete();
  };
  if (Engine* engine = Engine::current()) {
    engine->SchedulePendingLoad(complete);
  } else {
    complete();
  }
  return request;
}

bool Resources::building(std::string_view path) {
  return TheCache()->loading.count(path) > 0;
}

// The cache is keyed by path, so this searches by pointer. Erasing the entry destroys the object,
// and raw pointers to it dangle.
void Resources::UnloadAsset(Object* asset) {
  if (!asset) return;
  Cache& cache = *TheCache();
  for (auto it = cache.byPath.begin(); it != cache.byPath.end(); ++it) {
    if (it->second.get() == asset) {
      cache.byPath.erase(it);
      return;
    }
  }
  Log::Warning("UnloadAsset: not a loaded asset: " + asset->name());
}

}  // namespace eng
