#pragma once
// What the save fuzzers share with the game: the sample master data loaded as at start, fixed keys.
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "foundation/Language.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/MasterDataExtension.h"
#include "services/Settings.h"

namespace fuzz {

inline void LoadSampleGame() {
  eng::Log::SetConsole(false);
  eng::Log::SetEnabled(false);
  Settings::instance().Set("SaveDataCryptoKey", "fuzz-save-key-0123456789abcdefgh");
  Settings::instance().Set("BackupDataCryptoKey", "fuzz-backup-key-0123456789abcdef");
  eng::AssetStore::instance().SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
  LocalizeTextHelper::Load(Language::JP);
  MasterData::MasterDataExtension::Preprocess();
}

}  // namespace fuzz
