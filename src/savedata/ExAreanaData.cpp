#include "savedata/ExAreanaData.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kExAreanaDataBattleFormat{
    &ExAreanaData::Battle::areanaID, &ExAreanaData::Battle::cleared, &ExAreanaData::Battle::firstRwdItemIndex};
const savefmt::PositionalFormat kExAreanaDataRankFormat{&ExAreanaData::Rank::opened, &ExAreanaData::Rank::complete,
                                                        &ExAreanaData::Rank::battleList};
const savefmt::KeyedFormat kExAreanaDataFormat{F("ranks", &ExAreanaData::ranks),
                                               F("newOpened", &ExAreanaData::newOpened)};
}  // namespace

SAVE_RECORD_FORMAT(ExAreanaData::Battle, kExAreanaDataBattleFormat)
SAVE_RECORD_FORMAT(ExAreanaData::Rank, kExAreanaDataRankFormat)
SAVE_RECORD_FORMAT(ExAreanaData, kExAreanaDataFormat)
