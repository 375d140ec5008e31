/*
 * Creates atlas wrappers on demand and owns them for the manager's lifetime. The static calls go
 * through the singleton instance, while dragon atlases are asked of the manager itself.
 */
#include "app/SpriteManager.h"

#include <string>

#include "foundation/AppPath.h"

// Indexed by the value of SpriteAtlasID, so the order here must follow that enum.
const std::array<const char*, SpriteManager::kAtlasCount> SpriteManager::AtlasPaths = {
    "00_Common", "02_MISC", "05_AreanaP", "06_BattleB", "06_BattleP", "Character",
    "Numbers",   "IconsB",  "IconsP",     "Person",     "Speaker",    "Pendant"};

SpriteAtlas* SpriteManager::GetOrLoadAtlas(SpriteAtlasID id) {
  SpriteManager* manager = instance();
  const auto index = static_cast<size_t>(id);
  if (manager == nullptr || index >= kAtlasCount) return nullptr;
  auto& slot = manager->_loadedSpriteAtlasList[index];
  if (!slot) slot = std::make_unique<SpriteAtlas>(std::string(AppPath::SpriteAtlas_ResourceDir) + AtlasPaths[index]);
  return slot.get();
}

eng::Sprite* SpriteManager::GetSprite(SpriteAtlasID id, std::string_view name) {
  SpriteAtlas* atlas = GetOrLoadAtlas(id);
  return atlas != nullptr ? atlas->GetSprite(name) : nullptr;
}

std::optional<SpriteAtlasMulti> SpriteManager::GetOrLoadAtlasMulti(const std::vector<SpriteAtlasID>& ids) {
  if (instance() == nullptr) return std::nullopt;
  std::vector<SpriteAtlas*> atlases;
  for (SpriteAtlasID id : ids) {
    // Ids without an atlas are skipped; the rest are searched in the order given.
    if (SpriteAtlas* atlas = GetOrLoadAtlas(id)) atlases.push_back(atlas);
  }
  return SpriteAtlasMulti(std::move(atlases));
}

SpriteAtlas* SpriteManager::GetOrLoadDragonAtlas(int32_t dragonId) {
  auto& slot = _loadedDragonAtlas[dragonId];
  // An atlas whose load failed fills its slot too, so the load is not tried again.
  if (!slot) slot = std::make_unique<SpriteAtlas>(AppPath::LoadPath_DragonSpriteAtlas(dragonId));
  return slot.get();
}
