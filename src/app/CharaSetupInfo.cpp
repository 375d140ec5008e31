/*
 * Renders a setup description as one bracketed line of text: the kind by name, the other enums as
 * numbers, the touch callback only as set or not.
 */
#include "app/CharaSetupInfo.h"

#include <string>

std::string CharaSetupInfo::ToString() const {
  auto b = [](bool v) { return v ? std::string("True") : std::string("False"); };
  return "(" + std::string(CharaTypeText(_type)) + ", " + std::to_string(static_cast<int32_t>(_person)) + ", " +
         _spaName + ", " + std::to_string(static_cast<int32_t>(_animName)) + ", " + b(_shadow) + ", " +
         (_onTouch ? "action" : "null") + ", " + b(_exclamation) + ", " + b(_flipX) + ")";
}
