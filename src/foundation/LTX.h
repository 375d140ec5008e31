#pragma once
// The fixed texts by name in the current language: LTX::Common_Yes() is the text of
// Localize::TextID::Common_Yes. Every read goes to the loaded table, so a language switch changes
// every text read afterwards.
#include <string>

#include "foundation/LocalizeTextHelper.h"
#include "foundation/TextID.h"

class LTX {
 public:
#define LTX_ACCESSOR(name)                                  \
  static const std::string& name() {                        \
    return LocalizeTextHelper::Get(Localize::TextID::name); \
  }
  LOCALIZE_TEXT_IDS(LTX_ACCESSOR)
#undef LTX_ACCESSOR
};
