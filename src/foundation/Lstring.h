#pragma once
// A two-language text of the master data. A copy keeps the texts it had; only the value inside a
// table row follows a language switch.
#include <string>

#include "foundation/Language.h"

namespace MasterData {

struct Lstring {
  std::string current;  // the text in the selected language; set by the language step only
  std::string JP;
  std::string EN;

  Lstring() = default;
  Lstring(std::string jp, std::string en) : current(jp), JP(std::move(jp)), EN(std::move(en)) {}

  // JP for JP, EN for EN, "" for any other value.
  const std::string& Get(Language language) const;
  void ChangeLanguage(Language language) { current = Get(language); }

  const std::string& ToString() const { return current; }
  operator const std::string&() const { return current; }
};

}  // namespace MasterData
