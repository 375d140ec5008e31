#pragma once
// Triangles over vertices with texture coordinates and normals, in the node's local units.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Mesh : public Object {
 public:
  explicit Mesh(std::string name = "Mesh") : Object(std::move(name)) {}

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int32_t> triangles;  // three vertex indexes per triangle
  std::vector<Vector3> normals;
};

}  // namespace eng
