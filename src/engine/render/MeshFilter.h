#pragma once
// Holds the mesh its node's mesh renderer draws; a mesh given here is owned by the holder.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshFilter : public Component {
  ENG_COMPONENT(MeshFilter)

 public:
  Mesh* mesh() const { return mesh_.get(); }
  void mesh(std::unique_ptr<Mesh> m) { mesh_ = std::move(m); }

 private:
  std::unique_ptr<Mesh> mesh_;
};

}  // namespace eng
