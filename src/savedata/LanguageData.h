#pragma once
// The display language the player chose.
#include <memory>

#include "foundation/Language.h"
#include "savedata/ISaveData.h"
#include "savedata/SaveFormat.h"

class LanguageData : public ISaveData {
 public:
  ::Language language = ::Language::JP;

  // Loaded from its file on first read, or made new; none while no save store exists.
  static std::shared_ptr<LanguageData> current();
  static void Save();

  void Initialize();
  void OnLoad() override;
};

void Serialize(SaveWriter& w, const LanguageData& v);
void Deserialize(const SaveNode& n, LanguageData& v);
