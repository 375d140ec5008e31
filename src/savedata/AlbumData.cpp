/*
 * Keeps the history of past dragons within its limit and records which persons are unlocked. New
 * dragons go to the end of the list, so its front is the oldest and removal searches from there.
 * Both records are stored through the formats below.
 */
#include "savedata/AlbumData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/random/Random.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kAlbumDataDragonInfoFormat{&AlbumData::DragonInfo::uid, &AlbumData::DragonInfo::data,
                                                           &AlbumData::DragonInfo::date, &AlbumData::DragonInfo::favo};
const savefmt::KeyedFormat kAlbumDataFormat{
    F("dragonHistory", &AlbumData::dragonHistory), F("unlockPersonByID", &AlbumData::unlockPersonByID),
    F("newMarkPersonByID", &AlbumData::newMarkPersonByID), F("newPerson", &AlbumData::newPerson)};
}  // namespace

SAVE_RECORD_FORMAT(AlbumData::DragonInfo, kAlbumDataDragonInfoFormat)
SAVE_RECORD_FORMAT(AlbumData, kAlbumDataFormat)

void AlbumData::OnLoad() {
  for (const auto& info : dragonHistory) {
    if (info->data) info->data->OnLoad(nullptr);
  }
}

std::shared_ptr<AlbumData::DragonInfo> AlbumData::AddDragon(const std::shared_ptr<DragonData>& dragon) {
  auto info = std::make_shared<DragonInfo>();
  info->uid = eng::Random::Range(0, 2147483647);
  info->data = dragon;
  info->date = eng::sys::DateTime::Now();
  // A loop, so a loaded list that is too long also shrinks: 42 entries lose three, and the new one
  // makes 40.
  while (static_cast<int32_t>(dragonHistory.size()) >= MaxHistory) {
    // Empty entries count as removable, like those that are not favourites.
    auto it = std::find_if(dragonHistory.begin(), dragonHistory.end(), [](const auto& e) { return !e || !e->favo; });
    if (it == dragonHistory.end()) {
      eng::Log::Error("There is no blank in dragonHistory:" + std::to_string(dragonHistory.size()));
      it = dragonHistory.begin();
    }
    dragonHistory.erase(it);
  }
  dragonHistory.push_back(info);
  return info;
}

int32_t AlbumData::CalcFavoHistoryNum() const {
  return static_cast<int32_t>(
      std::count_if(dragonHistory.begin(), dragonHistory.end(), [](const auto& e) { return e && e->favo; }));
}

void AlbumData::AddPerson(MasterEnum::Person id) {
  // A person already unlocked stops here, so a new mark that was removed does not come back.
  if (!unlockPersonByID.insert(id).second) return;
  newMarkPersonByID.insert(id);
  newPerson = true;
}
