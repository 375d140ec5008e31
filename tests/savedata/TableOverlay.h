#pragma once
// Loads a sample master table with some of its rows' columns changed in place of the sample one;
// the overlay stays until the asset store's overlays are cleared.
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetStore.h"
#include "masterdata/MasterDataExtension.h"

template <class Row>
void OverlayTable(const std::function<void(nlohmann::json& rows)>& edit) {
  const std::string name = Row::kTableName;
  std::ifstream in(std::string(SCALEGROVE_SOURCE_DIR) + "/assets/Data/MasterData/" + name + ".json");
  nlohmann::json table = nlohmann::json::parse(in);
  edit(table["recoards"]);
  eng::AssetStore::instance().Overlay("Data/MasterData/" + name, table.dump());
  Row::SetTable(nullptr);
  MasterData::MasterDataExtension::Preprocess();
}
