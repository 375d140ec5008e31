#pragma once
// The resource store: resource paths without extension ("Data/MasterData/Item") resolve to one file
// under the root folder by a fixed extension list. In-memory overlays shadow files (tests).
#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class AssetStore {
 public:
  // Tried in this order; a path that matches two files is an error.
  static constexpr const char* kExtensions[] = {".json", ".txt", ".png", ".wav"};
  // A larger file is refused unread.
  static constexpr size_t kMaxFileBytes = 64u << 20;
  // Deep enough for the deepest node tree the scene reader takes (two levels a node).
  static constexpr int kMaxJsonDepth = 1024;

  struct File {
    std::string name;       // file name for messages: "Data/VarietyParam.json" or "overlay:Data/VarietyParam"
    std::string extension;  // ".json", ".txt", …
    std::string bytes;
  };

  static AssetStore& instance();

  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }

  void Overlay(std::string path, std::string bytes, std::string extension = ".json");
  void RemoveOverlay(std::string_view path);
  void ClearOverlays();

  // The file behind a resource path, or none (missing, ambiguous or unreadable; the latter two log an error).
  std::optional<File> Read(std::string_view path);
  bool Exists(std::string_view path) const;
  // How often Read reached the store for this path (hits and misses).
  int fileLoads(std::string_view path) const;

  // Reads and parses a JSON asset (comments allowed) through the one JSON reader. A malformed or too
  // deep file logs one error naming the file and the place, and counts as missing.
  std::optional<nlohmann::json> ReadJson(std::string_view path);
  // The same parse and error for a file already read.
  static std::optional<nlohmann::json> ParseJson(const File& file);

  void Reset();

 private:
  std::filesystem::path root_;
  std::map<std::string, File, std::less<>> overlays_;
  std::map<std::string, int, std::less<>> loads_;
};

// A resource path is relative, with no "." or ".." segments: data cannot reach outside the store.
bool IsSafeResourcePath(std::string_view path);

}  // namespace eng
