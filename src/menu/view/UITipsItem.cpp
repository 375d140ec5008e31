/*
 * Writes the title into the text found by Bind; without that text the title is dropped.
 */
#include "menu/view/UITipsItem.h"

#include "engine/ui/Text.h"
#include "foundation/Layout.h"

namespace MISC {

void UITipsItem::Bind(eng::Transform* node) {
  _text = Layout::Require<eng::Text>(node, "Text");
}

void UITipsItem::SetTitle(const std::string& title) {
  if (_text != nullptr) _text->text(title);
}

}  // namespace MISC
