#include "savedata/ADVOpenData.h"

namespace {
const savefmt::PositionalFormat kADVOpenDataFormat{&ADVOpenData::statusOfLocations, &ADVOpenData::statusOfADVs};
}  // namespace

SAVE_RECORD_FORMAT(ADVOpenData, kADVOpenDataFormat)
