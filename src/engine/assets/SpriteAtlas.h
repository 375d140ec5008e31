#pragma once
// A sprite atlas asset: { "$type": "SpriteAtlas", "texture": "file.png", "textureSize": [w, h],
// "sprites": [ { "name", "rect": [x, y, w, h], "pivot": [x, y], "pixelsPerUnit", "border": [left, bottom,
// right, top] } ] }. The atlas owns its sprites and their texture page; without "textureSize" the page just
// holds every rectangle.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

namespace eng {

class SpriteAtlas final : public DataAsset {
  ENG_ASSET(SpriteAtlas, "SpriteAtlas")

 public:
  bool Read(const nlohmann::json& document, std::string& error) override;
  // None when the atlas holds no sprite of that name.
  Sprite* GetSprite(std::string_view name) const;
  size_t spriteCount() const { return sprites_.size(); }
  Texture2D* texture() const { return texture_.get(); }

 private:
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
  std::unique_ptr<Texture2D> texture_;
};

}  // namespace eng
