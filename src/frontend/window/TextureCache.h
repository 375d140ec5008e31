#pragma once
// The pictures behind the engine's textures: an atlas page's PNG from the asset folder, decoded once.
// A texture without a readable PNG has none, and its sprites are drawn as placeholders.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {
class Texture2D;
}

class TextureCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int32_t width = 0;
    int32_t height = 0;
  };
  static constexpr int32_t kMaxSide = 8192;

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture of the texture's file under `root`; none when it has no file or it cannot be read
  // (told once in the log).
  Picture Get(const eng::Texture2D* texture, const std::filesystem::path& root);

 private:
  struct Entry {
    std::string file;
    Picture picture;
  };
  Picture Load(const std::filesystem::path& path);

  SDL_Renderer* renderer_;
  std::unordered_map<const eng::Texture2D*, Entry> entries_;
};
