#include "savedata/MapData.h"

namespace {
const savefmt::PositionalFormat kMapDataFormat{&MapData::UID,         &MapData::category,   &MapData::level,
                                               &MapData::masterIDs,   &MapData::earnReason, &MapData::shared,
                                               &MapData::usableCount, &MapData::newMark};
}  // namespace

SAVE_RECORD_FORMAT(MapData, kMapDataFormat)
