#include "app/SpriteAtlas.h"

#include "app/ResourceLoader.h"

SpriteAtlas::SpriteAtlas(std::string_view path) : _spriteAtlas(ResourceLoader::Load<eng::SpriteAtlas>(path)) {}

eng::Sprite* SpriteAtlas::GetSprite(std::string_view name) {
  if (auto it = _cache.find(name); it != _cache.end()) return it->second;
  eng::Sprite* sprite = _spriteAtlas ? _spriteAtlas->GetSprite(name) : nullptr;
  _cache.emplace(std::string(name), sprite);
  return sprite;
}

eng::Sprite* SpriteAtlasMulti::GetSprite(std::string_view name) {
  for (SpriteAtlas* atlas : _atlasArray) {
    if (eng::Sprite* sprite = atlas->GetSprite(name)) return sprite;
  }
  return nullptr;
}
