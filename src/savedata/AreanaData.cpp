#include "savedata/AreanaData.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kAreanaDataBattleFormat{&AreanaData::Battle::areanaID, &AreanaData::Battle::cleared,
                                                        &AreanaData::Battle::firstRwdItemIndex};
const savefmt::PositionalFormat kAreanaDataRankFormat{&AreanaData::Rank::opened, &AreanaData::Rank::complete,
                                                      &AreanaData::Rank::battleList};
const savefmt::KeyedFormat kAreanaDataFormat{F("ranks", &AreanaData::ranks), F("newOpened", &AreanaData::newOpened)};
}  // namespace

SAVE_RECORD_FORMAT(AreanaData::Battle, kAreanaDataBattleFormat)
SAVE_RECORD_FORMAT(AreanaData::Rank, kAreanaDataRankFormat)
SAVE_RECORD_FORMAT(AreanaData, kAreanaDataFormat)
