/*
 * Declares the saved list of links and its entry type. Entries are reached through shared pointers
 * that the list code dereferences unchecked, so the list must hold no null.
 */
#pragma once
// The received shared-map links, oldest first, at most four.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sys/DateTime.h"
#include "savedata/ISaveData.h"
#include "savedata/SaveFormat.h"

class MapHistoryData : public ISaveData {
 public:
  class Map {
   public:
    std::optional<std::string> _url;
    eng::sys::DateTime _date;
    bool _newMark = false;
  };

  // AddURL applies this limit after appending, so the list briefly holds one entry more.
  static constexpr int32_t HistoryMaxNum = 4;

  std::vector<std::shared_ptr<Map>> _mapList;

  static std::shared_ptr<MapHistoryData> current();
  static void Save();

  void Initialize();
  void OnLoad() override;
  void AddURL(const std::string& url);
  bool ExistsNew() const;
};

void Serialize(SaveWriter& w, const MapHistoryData& v);
void Deserialize(const SaveNode& n, MapHistoryData& v);
void Serialize(SaveWriter& w, const MapHistoryData::Map& v);
void Deserialize(const SaveNode& n, MapHistoryData::Map& v);
