#include "app/SpriteAtlas.h"

#include "foundation/ResourceLoader.h"

SpriteAtlas::SpriteAtlas(std::string_view path) : _spriteAtlas(ResourceLoader::Load<eng::SpriteAtlas>(path)) {}

eng::Sprite* SpriteAtlas::GetSprite(std::string_view name) {
  if (auto it = _cache.find(name); it != _cache.end()) return it->second.get();
  std::unique_ptr<eng::Sprite> held;
  if (const eng::Sprite* sprite = _spriteAtlas ? _spriteAtlas->GetSprite(name) : nullptr) {
    held = std::make_unique<eng::Sprite>(sprite->name(), sprite->rect, sprite->pivot, sprite->pixelsPerUnit);
  }
  return _cache.emplace(std::string(name), std::move(held)).first->second.get();
}

eng::Sprite* SpriteAtlasMulti::GetSprite(std::string_view name) {
  for (SpriteAtlas* atlas : _atlasArray) {
    if (eng::Sprite* sprite = atlas->GetSprite(name)) return sprite;
  }
  return nullptr;
}
