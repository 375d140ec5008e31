#pragma once
// An engine sprite atlas with the sprites it has handed out, a missing name remembered as none.
// It holds its own copy of each sprite it hands out and of their texture page, so a released engine
// atlas leaves none dangling.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Ref.h"

class SpriteAtlas {
 public:
  // Loads the engine atlas through the resource cache; a missing one gives no sprites.
  explicit SpriteAtlas(std::string_view path);

  eng::Sprite* GetSprite(std::string_view name);
  bool hasAtlas() const { return static_cast<bool>(_spriteAtlas); }

 private:
  eng::Ref<eng::SpriteAtlas> _spriteAtlas;
  std::unique_ptr<eng::Texture2D> _texture;  // the page the held sprites point at
  std::map<std::string, std::unique_ptr<eng::Sprite>, std::less<>> _cache;
};

// Searches several atlases in turn.
class SpriteAtlasMulti {
 public:
  explicit SpriteAtlasMulti(std::vector<SpriteAtlas*> atlases) : _atlasArray(std::move(atlases)) {}
  eng::Sprite* GetSprite(std::string_view name);

 private:
  std::vector<SpriteAtlas*> _atlasArray;
};
