// Master-data loading and preprocessing from untrusted asset bytes. The first byte picks the asset (a
// table, the tuning record or the text table); the rest is its content. The other tables are missing.
#include <cstdint>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/VarietyParam.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/MasterDataRegistrar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  eng::ResetProcessStatics();
  eng::Log::SetConsole(false);
  const auto& list = MasterData::MasterDataRegistrar::list();
  size_t pick = data[0] % (list.size() + 2);
  std::string path = pick < list.size()    ? "Data/MasterData/" + list[pick].masterDataName
                     : pick == list.size() ? std::string("Data/VarietyParam")
                                           : std::string("Text/LocalizeText_JP");
  eng::AssetStore::instance().Overlay(path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  LocalizeTextHelper::Load(Language::JP);
  MasterData::MasterDataExtension::Preprocess();
  MasterData::MasterDataExtension::Preprocess();
  return 0;
}
