/*
 * Presents the text's own fields to a visitor after those of Graphic.
 */
#include "engine/ui/Text.h"

#include "engine/core/Fields.h"

namespace eng {

void Text::Fields(FieldVisitor& f) {
  Graphic::Fields(f);
  f("text", text_);
  f("fontSize", fontSize);
  f("alignment", alignment);
}

}  // namespace eng
