#pragma once
// Small in-memory table assets for the master-data tests.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "masterdata/MasterTable.h"

namespace mdtest {

using nlohmann::json;

class MasterDataTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetConsole(false); }
  void TearDown() override { eng::ResetProcessStatics(); }
};

// {"$type", "recoards", "indexTable"} with the index made from each row's key column.
inline json TableDoc(const std::string& name, const json& rows, const char* keyColumn = "id_") {
  json doc = {{"$type", "MasterData.Table." + name + "_Table"}, {"recoards", rows}};
  if (keyColumn) {
    json index = json::object();
    for (size_t i = 0; i < rows.size(); ++i) {
      const json& key = rows[i][keyColumn];
      index[key.is_string() ? key.get<std::string>() : key.dump()] = i;
    }
    doc["indexTable"] = index;
  }
  return doc;
}

inline void Overlay(const std::string& name, const json& doc) {
  eng::AssetStore::instance().Overlay("Data/MasterData/" + name, doc.dump());
}

// Overlays the table and loads it into its record type.
template <class Row>
void LoadTable(const json& rows, const char* keyColumn = "id_") {
  Overlay(Row::kTableName, TableDoc(Row::kTableName, rows, keyColumn));
  ASSERT_EQ(MasterData::SetTableFromAsset<Row>(std::string("Data/MasterData/") + Row::kTableName),
            MasterData::TableLoad::Loaded);
}

inline json L(const std::string& jp, const std::string& en) {
  return {{"JP", jp}, {"EN", en}};
}

// A dragon-race row with plain values: every status and growth rate 10, no voices, specials or abilities.
inline json RaceRow(int id, int seq) {
  json r = {{"id_", id},
            {"value_", 0},
            {"category_", 1},
            {"color_", 0},
            {"colorIconName_", ""},
            {"seqNumber_", seq},
            {"name_", L("竜", "Dragon")},
            {"klass_", 1},
            {"contractItem_", 0},
            {"contractFee_", 0},
            {"contractPeriod_", 30},
            {"text_", L("", "")},
            {"voice1_", 0},
            {"voice2_", 0},
            {"specials_", json::array()},
            {"abilities_", json::array()},
            {"randomRate_", 10},
            {"treasureLimit_", 0}};
  for (const char* s : {"HP", "POW", "HIT", "DEF", "AVO", "SPD"}) {
    r[std::string(s) + "_"] = 10;
    r[std::string(s) + "Rate_"] = 10;
  }
  return r;
}

}  // namespace mdtest
