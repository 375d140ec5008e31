#pragma once
// A sprite atlas asset: { "$type": "SpriteAtlas", "sprites": [ { "name", "rect": [x, y, w, h],
// "pivot": [x, y], "pixelsPerUnit" } ] }. The atlas owns its sprites.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"

namespace eng {

class SpriteAtlas final : public DataAsset {
  ENG_ASSET(SpriteAtlas, "SpriteAtlas")

 public:
  bool Read(const nlohmann::json& document, std::string& error) override;
  // None when the atlas holds no sprite of that name.
  Sprite* GetSprite(std::string_view name) const;
  size_t spriteCount() const { return sprites_.size(); }

 private:
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace eng
