#pragma once
// Splitting two-language texts of the master data.
#include <string>
#include <vector>

#include "foundation/Lstring.h"

class LstringExtension {
 public:
  // The current-language text split at the character, empty parts kept.
  static std::vector<std::string> Split(const MasterData::Lstring& text, char separator);
};
