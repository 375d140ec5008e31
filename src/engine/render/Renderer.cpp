/*
 * Keeps only the sorting layer's id; the name accessors translate through SortingLayer on each
 * call, so no name is stored here.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Fields.h"
#include "engine/render/SortingLayer.h"

namespace eng {

std::string_view Renderer::sortingLayerName() const {
  return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::sortingLayerName(std::string_view name) {
  sortingLayerID_ = SortingLayer::NameToID(name);
}

void Renderer::Fields(FieldVisitor& f) {
  f("sortingLayerID", sortingLayerID_);
  f("sortingOrder", sortingOrder_);
}

}  // namespace eng
