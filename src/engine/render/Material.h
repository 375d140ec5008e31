#pragma once
// A shader by name and its property bag; nothing is shaded headless, a front end reads the bag.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

class Texture2D;

class Material : public Object {
 public:
  explicit Material(std::string shaderName);

  const std::string& shaderName() const { return shaderName_; }

  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTexture(std::string_view name, Texture2D* texture);
  Texture2D* GetTexture(std::string_view name) const;
  // Where the texture of that property starts, in texture units (0 .. 1 per axis).
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view name) const;

  // "_MainTex" and "_Color".
  Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
  void mainTexture(Texture2D* texture) { SetTexture("_MainTex", texture); }
  Color color() const { return GetColor("_Color"); }
  void color(Color c) { SetColor("_Color", c); }

 private:
  std::string shaderName_;
  std::vector<std::pair<int32_t, Color>> colors_;
  std::vector<std::pair<int32_t, float>> floats_;
  std::vector<std::pair<int32_t, Texture2D*>> textures_;
  std::vector<std::pair<int32_t, Vector2>> offsets_;
};

}  // namespace eng
