#pragma once
// The one entry point of the master data: load every table, switch the texts to the language, and
// build the derived data in its fixed order.
#include <optional>

#include "foundation/Language.h"

namespace MasterData {

class MasterDataExtension {
 public:
  static void LoadTables();
  static void ChangeMasterDataLanguages(Language language);
  static void Preprocess();
  // The largest growth rate of the courses and the status maps (the None rows left out), 0 without any.
  static float ADVStatusGrowRateMax();
  // Display names and help texts of every item (they need the ability and special names).
  static void Preprocess_AbilityAndSpecial();

  // Where the language step finds the saved language record; none (or no source) means Japanese.
  using LanguageSource = std::optional<Language> (*)();
  static void SetLanguageSource(LanguageSource source);
};

}  // namespace MasterData
