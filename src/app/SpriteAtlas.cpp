/*
 * Looks a sprite up in a local name cache first and asks the engine atlas only on the first
 * request for that name.
 */
#include "app/SpriteAtlas.h"

#include "foundation/ResourceLoader.h"

SpriteAtlas::SpriteAtlas(std::string_view path) : _spriteAtlas(ResourceLoader::Load<eng::SpriteAtlas>(path)) {}

eng::Sprite* SpriteAtlas::GetSprite(std::string_view name) {
  if (auto it = _cache.find(name); it != _cache.end()) return it->second.get();
  std::unique_ptr<eng::Sprite> held;
  if (const eng::Sprite* sprite = _spriteAtlas ? _spriteAtlas->GetSprite(name) : nullptr) {
    // The page is copied once, from the first sprite that has a texture; sprites held later point
    // at that same copy.
    if (const eng::Texture2D* page = sprite->texture.get(); page != nullptr && !_texture) {
      _texture = std::make_unique<eng::Texture2D>(page->name(), page->width, page->height, page->file);
    }
    held = std::make_unique<eng::Sprite>(sprite->name(), sprite->rect, sprite->pivot, sprite->pixelsPerUnit,
                                         sprite->texture ? _texture.get() : nullptr);
    held->border = sprite->border;
  }
  // The cache keeps ownership and no entry is erased, so the returned pointer lasts as long as
  // this atlas.
  return _cache.emplace(std::string(name), std::move(held)).first->second.get();
}

eng::Sprite* SpriteAtlasMulti::GetSprite(std::string_view name) {
  for (SpriteAtlas* atlas : _atlasArray) {
    if (eng::Sprite* sprite = atlas->GetSprite(name)) return sprite;
  }
  return nullptr;
}
