#include "savedata/ADVData.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kADVDataBalloonFormat{&ADVData::Balloon::rare, &ADVData::Balloon::prize,
                                                      &ADVData::Balloon::time, &ADVData::Balloon::broken,
                                                      &ADVData::Balloon::skip, &ADVData::Balloon::seenByPlayer};
const savefmt::KeyedFormat kADVDataDestinationFormat{
    F("status", &ADVData::Destination::status),
    F("advID", &ADVData::Destination::advID),
    F("mapUID", &ADVData::Destination::mapUID),
    F("mapDataCopy", &ADVData::Destination::mapDataCopy),
    F("takeTime", &ADVData::Destination::takeTime),
    F("startTime", &ADVData::Destination::startTime),
    F("extraElapsedSec", &ADVData::Destination::extraElapsedSec),
    F("result", &ADVData::Destination::result),
    F("mapDiscountApplied", &ADVData::Destination::mapDiscountApplied),
    F("itemUseClickBooster1", &ADVData::Destination::itemUseClickBooster1),
    F("itemUseClickBooster2", &ADVData::Destination::itemUseClickBooster2),
    F("itemUseFastSpendner", &ADVData::Destination::itemUseFastSpendner),
    F("fastSpendnerUseTime", &ADVData::Destination::fastSpendnerUseTime),
    F("fastSpendnerUsedRemainSeconds", &ADVData::Destination::fastSpendnerUsedRemainSeconds),
    F("extraElapsedSecBeforeFastSpender", &ADVData::Destination::extraElapsedSecBeforeFastSpender),
    F("_balloons", &ADVData::Destination::_balloons)};
const savefmt::KeyedFormat kADVDataFormat{F("goingOn", &ADVData::goingOn),
                                          F("destinations", &ADVData::destinations),
                                          F("cancel", &ADVData::cancel),
                                          F("cancelDate", &ADVData::cancelDate),
                                          F("clearCountForPresent", &ADVData::clearCountForPresent),
                                          F("lastUpdateClockTicks", &ADVData::lastUpdateClockTicks)};
}  // namespace

SAVE_RECORD_FORMAT(ADVData::Balloon, kADVDataBalloonFormat)
SAVE_RECORD_FORMAT(ADVData::Destination, kADVDataDestinationFormat)
SAVE_RECORD_FORMAT(ADVData, kADVDataFormat)
