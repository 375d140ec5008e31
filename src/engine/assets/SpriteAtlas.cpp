/*
 * Builds an atlas from its JSON document, checking each sprite entry before storing it. The
 * texture page is created first because every sprite points to it, but its size is filled in last,
 * once the rectangles have been measured. The first bad value ends the read with a message in
 * error, and sprites stored before it stay in the atlas, so a refused atlas must be discarded, as
 * the resource loader does.
 */
#include "engine/assets/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace eng {

namespace {
// Needs exactly count numbers. Elements before a bad one are already written to out, so its
// contents count only when this returns true.
bool ReadFloats(const nlohmann::json& value, float* out, size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}
}  // namespace

bool SpriteAtlas::Read(const nlohmann::json& document, std::string& error) {
  auto list = document.find("sprites");
  if (list == document.end() || !list->is_array()) {
    error = "\"sprites\" must be a list";
    return false;
  }
  float textureSize[2] = {0, 0};
  auto size = document.find("textureSize");
  if (size != document.end() && (!ReadFloats(*size, textureSize, 2) || textureSize[0] <= 0 || textureSize[1] <= 0)) {
    error = "\"textureSize\" must be [width, height] in pixels";
    return false;
  }
  std::string file;
  if (auto t = document.find("texture"); t != document.end()) {
    if (!t->is_string()) {
      error = "\"texture\" must be a file name";
      return false;
    }
    file = t->get<std::string>();
  }
  // The size is not known yet, hence the zeros. The file name also serves as the texture's name,
  // and both are empty without a "texture" key.
  texture_ = std::make_unique<Texture2D>(file, 0, 0, file);
  float extent[2] = {0, 0};
  for (const auto& entry : *list) {
    auto name = entry.find("name");
    if (!entry.is_object() || name == entry.end() || !name->is_string()) {
      error = "every sprite needs a \"name\"";
      return false;
    }
    // These defaults stand when a key is absent: an empty rectangle at the origin and a centred
    // pivot.
    float rect[4] = {0, 0, 0, 0};
    float pivot[2] = {0.5f, 0.5f};
    if (auto r = entry.find("rect"); r != entry.end() && !ReadFloats(*r, rect, 4)) {
      error = "sprite " + name->get<std::string>() + ": \"rect\" must be [x, y, width, height]";
      return false;
    }
    if (auto p = entry.find("pivot"); p != entry.end() && !ReadFloats(*p, pivot, 2)) {
      error = "sprite " + name->get<std::string>() + ": \"pivot\" must be [x, y]";
      return false;
    }
    float ppu = 100.f;
    if (auto u = entry.find("pixelsPerUnit"); u != entry.end()) {
      if (!u->is_number() || u->get<float>() <= 0) {
        error = "sprite " + name->get<std::string>() + ": \"pixelsPerUnit\" must be a positive number";
        return false;
      }
      ppu = u->get<float>();
    }
    if (rect[2] < 0 || rect[3] < 0) {
      error = "sprite " + name->get<std::string>() + ": \"rect\" must not have a negative size";
      return false;
    }
    float border[4] = {0, 0, 0, 0};
    if (auto b = entry.find("border"); b != entry.end()) {
      // Opposite borders may meet but not overlap: in a sprite 10 wide, left 5 and right 5 pass,
      // while 6 and 5 make 11 and are refused. Without a "rect" the size is zero, so only zero
      // borders pass.
      if (!ReadFloats(*b, border, 4) || std::min({border[0], border[1], border[2], border[3]}) < 0 ||
          border[0] + border[2] > rect[2] || border[1] + border[3] > rect[3]) {
        error = "sprite " + name->get<std::string>() +
                ": \"border\" must be [left, bottom, right, top], not negative and within the sprite";
        return false;
      }
    }
    // Tracks the farthest edges: rectangles [0, 0, 64, 32] and [64, 0, 20.5, 40] give 84.5 by 40,
    // which rounds up to a page of 85 by 40.
    extent[0] = std::max(extent[0], rect[0] + rect[2]);
    extent[1] = std::max(extent[1], rect[1] + rect[3]);
    const std::string spriteName = name->get<std::string>();
    auto sprite = std::make_unique<Sprite>(spriteName, Rect{rect[0], rect[1], rect[2], rect[3]},
                                           Vector2{pivot[0], pivot[1]}, ppu, texture_.get());
    sprite->border = {border[0], border[1], border[2], border[3]};
    // A repeated name replaces the earlier sprite, so the last entry wins.
    sprites_[spriteName] = std::move(sprite);
  }
  const bool sized = size != document.end();
  texture_->width = static_cast<int32_t>(std::ceil(sized ? textureSize[0] : extent[0]));
  texture_->height = static_cast<int32_t>(std::ceil(sized ? textureSize[1] : extent[1]));
  return true;
}

// The atlas keeps ownership; the pointer is good only while the atlas lives.
Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second.get();
}

}  // namespace eng
