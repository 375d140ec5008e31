#include "savedata/BreederData.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kBreederDataFormat{F("sex", &BreederData::sex),
                                              F("equipRodIndex", &BreederData::equipRodIndex),
                                              F("skillPointConsumable", &BreederData::skillPointConsumable),
                                              F("level", &BreederData::level),
                                              F("exp", &BreederData::exp),
                                              F("skillLevelByID", &BreederData::skillLevelByID),
                                              F("skillPoint", &BreederData::skillPoint),
                                              F("boyEquipAcces", &BreederData::boyEquipAcces),
                                              F("girlEquipAcces", &BreederData::girlEquipAcces)};
}  // namespace

SAVE_RECORD_FORMAT(BreederData, kBreederDataFormat)

void BreederData::Initialize(const std::shared_ptr<Inventory::Rod>& firstRod) {
  equipRodIndex = 0;
  equipRod = firstRod;
}

void BreederData::OnLoad(const Inventory& inventory) {
  if (boyEquipAcces.empty()) boyEquipAcces.resize(AccePartsNum);
  if (girlEquipAcces.empty()) girlEquipAcces.resize(AccePartsNum);
  equipRod = inventory.GetRod(equipRodIndex);
}
