#pragma once
// Keeps the fixed sprite atlases by id and one atlas per dragon, loaded on first request.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/SpriteAtlas.h"
#include "engine/core/ComponentType.h"
#include "foundation/SingletoneBehaviour.h"
#include "foundation/SpriteAtlasID.h"

class SpriteManager : public SingletoneBehaviour<SpriteManager> {
  ENG_COMPONENT(SpriteManager)

 public:
  static constexpr size_t kAtlasCount = static_cast<size_t>(SpriteAtlasID::MaxNum);
  static const std::array<const char*, kAtlasCount> AtlasPaths;

  // None before a SpriteManager exists, and for ids outside the fixed atlases.
  static SpriteAtlas* GetOrLoadAtlas(SpriteAtlasID id);
  // The named sprite of a fixed atlas; none when the atlas or the sprite is missing.
  static eng::Sprite* GetSprite(SpriteAtlasID id, std::string_view name);
  static std::optional<SpriteAtlasMulti> GetOrLoadAtlasMulti(const std::vector<SpriteAtlasID>& ids);
  SpriteAtlas* GetOrLoadDragonAtlas(int32_t dragonId);

 private:
  std::array<std::unique_ptr<SpriteAtlas>, kAtlasCount> _loadedSpriteAtlasList;
  std::map<int32_t, std::unique_ptr<SpriteAtlas>> _loadedDragonAtlas;
};
