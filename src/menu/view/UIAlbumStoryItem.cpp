/*
 * Shows a title and an optional clear mark in a story cell, the same way for events and episodes.
 */
#include "menu/view/UIAlbumStoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"

namespace MISC {

void UIAlbumStoryItem::Bind(eng::Transform* node) {
  _text = Layout::Require<eng::Text>(node, "Text");
  _clear = Layout::RequireNode(node, "Clear");
}

void UIAlbumStoryItem::Show(const std::string& title, bool cleared) {
  if (_text != nullptr) _text->text(title);
  ShowNode(_clear, cleared);
}

}  // namespace MISC
