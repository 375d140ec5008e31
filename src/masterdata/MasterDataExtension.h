#pragma once
// The one entry point of the master data: load every table, switch the texts to the language, and
// build the derived data in its fixed order.
#include <optional>

#include "engine/core/Slot.h"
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

  // Where the language step finds the saved language record, which lives above the tables; none (or no
  // source) means Japanese.
  class LanguageSource {
   public:
    virtual ~LanguageSource() = default;
    virtual std::optional<Language> savedLanguage() const = 0;

    static eng::Slot<LanguageSource>& slot();
  };
};

}  // namespace MasterData
