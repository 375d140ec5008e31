/*
 * Keeps received links in a short list, with AddURL either refreshing a known link or appending a
 * new one and trimming from the front. Either way the entry ends up at the back, dated now and
 * with the new mark that ExistsNew looks for. AddURL changes memory only; Save goes through the
 * GameDataManager instance and does nothing without one.
 */
#include "savedata/MapHistoryData.h"

#include <utility>

#include "engine/core/Log.h"
#include "savedata/GameDataManager.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kMapHistoryDataMapFormat{&MapHistoryData::Map::_url, &MapHistoryData::Map::_date,
                                                         &MapHistoryData::Map::_newMark};
const savefmt::KeyedFormat kMapHistoryDataFormat{F("_mapList", &MapHistoryData::_mapList)};
}  // namespace

SAVE_RECORD_FORMAT(MapHistoryData::Map, kMapHistoryDataMapFormat)
SAVE_RECORD_FORMAT(MapHistoryData, kMapHistoryDataFormat)

std::shared_ptr<MapHistoryData> MapHistoryData::current() {
  return GameDataManager::mapHistoryData();
}

void MapHistoryData::Save() {
  if (GameDataManager* store = GameDataManager::instance()) store->SaveHistory();
}

void MapHistoryData::Initialize() {
  eng::Log::Info("MapHistoryData.Initialize");
}

void MapHistoryData::OnLoad() {
  eng::Log::Info("MapHistoryData.OnLoad");
}

// With [A, B, C, D], receiving B again gives [A, D, C, B], while receiving E makes five entries
// and drops A, giving [B, C, D, E]. An entry that has no url matches no link.
void MapHistoryData::AddURL(const std::string& url) {
  const eng::sys::DateTime now = eng::sys::DateTime::Now();
  for (size_t i = 0; i < _mapList.size(); ++i) {
    if (_mapList[i]->_url != url) continue;
    _mapList[i]->_date = now;
    _mapList[i]->_newMark = true;
    // The re-received link trades places with the newest one; nothing is dropped.
    if (_mapList.size() >= 2) std::swap(_mapList[i], _mapList.back());
    return;
  }
  auto entry = std::make_shared<Map>();
  entry->_url = url;
  entry->_date = now;
  entry->_newMark = true;
  _mapList.push_back(entry);
  while (_mapList.size() > static_cast<size_t>(HistoryMaxNum)) _mapList.erase(_mapList.begin());
}

bool MapHistoryData::ExistsNew() const {
  for (const auto& m : _mapList) {
    if (m->_newMark) return true;
  }
  return false;
}
