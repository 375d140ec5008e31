/*
 * Turns an engine texture's file into an SDL texture and keeps the result per texture pointer. Get
 * looks in entries_ first and calls Load only for a new pointer or a changed file name. A failed
 * load is kept as an empty picture as well, so it is neither retried nor logged on each request.
 */
#include "frontend/window/TextureCache.h"

#include <SDL.h>
#include <stb_image.h>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"

// The cache owns its SDL textures, so it has to go before the renderer that made them.
TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.picture.texture != nullptr) SDL_DestroyTexture(entry.picture.texture);
  }
}

TextureCache::Picture TextureCache::Get(const eng::Texture2D* texture, const std::filesystem::path& root) {
  if (texture == nullptr || texture->file.empty()) return {};
  auto found = entries_.find(texture);
  if (found != entries_.end() && found->second.file == texture->file) return found->second.picture;
  // A new texture, or another one at the address of a freed one.
  Entry& entry = entries_[texture];
  // The old picture dies here, so a Picture copied from an earlier Get must not be held across
  // calls.
  if (entry.picture.texture != nullptr) SDL_DestroyTexture(entry.picture.texture);
  entry.file = texture->file;
  entry.picture = Load(root / texture->file);
  return entry.picture;
}

TextureCache::Picture TextureCache::Load(const std::filesystem::path& path) {
  const std::string file = path.string();
  int width = 0;
  int height = 0;
  int channels = 0;
  // Reads only the header, so an oversized picture is turned down before its pixels are decoded.
  if (stbi_info(file.c_str(), &width, &height, &channels) == 0) {
    eng::Log::Warning("Cannot read the picture " + file + ": " + stbi_failure_reason());
    return {};
  }
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    eng::Log::Warning("The picture " + file + " is larger than " + std::to_string(kMaxSide) + " pixels a side");
    return {};
  }
  // The final 4 forces four channels whatever the file holds, which the pitch of width * 4 bytes
  // relies on.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (pixels == nullptr) {
    eng::Log::Warning("Cannot read the picture " + file + ": " + stbi_failure_reason());
    return {};
  }
  Picture picture;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, pixels, width * 4) == 0) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    picture = {texture, width, height};
  } else {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    eng::Log::Warning("Cannot upload the picture " + file + ": " + SDL_GetError());
  }
  stbi_image_free(pixels);
  return picture;
}
