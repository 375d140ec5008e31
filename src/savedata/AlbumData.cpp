#include "savedata/AlbumData.h"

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
