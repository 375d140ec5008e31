#pragma once
// Loads the text table of a language and answers lookups by text id.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Language.h"
#include "foundation/LocalizeText.h"
#include "foundation/TextID.h"

class LocalizeTextHelper {
 public:
  // "Text/LocalizeText_JP" or "Text/LocalizeText_EN".
  static std::string MakeLoadPath(Language language);
  // Drops the table loaded before (even of the same language) and loads the language's table.
  static void Load(Language language);
  // "" before the first load, when the table is missing, or past its end.
  static const std::string& Get(Localize::TextID id);

  static const std::optional<std::string>& _loadedPath();
};
