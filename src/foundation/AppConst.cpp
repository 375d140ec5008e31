#include "foundation/AppConst.h"

#include <algorithm>

#include "engine/core/ProcessStatic.h"
#include "engine/render/SortingLayer.h"
#include "foundation/AppPath.h"
#include "foundation/LTX.h"
#include "masterdata/ADV.h"
#include "masterdata/MapStatus.h"

namespace {
struct Derived {
  float advStatusGrowRateMax = 0;
  std::vector<std::string> statusLabels;
  std::vector<std::string> rankTitles;
};
eng::ProcessStatic<Derived>& State() {
  static eng::ProcessStatic<Derived> state;
  return state;
}
}  // namespace

std::string AppConst::PlayerBoySPA_ShortFilename() { return AppPath::ShortFilename_PlayerCharaSPA(Sex::Male); }
std::string AppConst::PlayerGirlSPA_ShortFilename() { return AppPath::ShortFilename_PlayerCharaSPA(Sex::Female); }

int32_t AppConst::SortingLayerID_BG() { return eng::SortingLayer::NameToID("BG"); }
int32_t AppConst::SortingLayerID_Object() { return eng::SortingLayer::NameToID("Object"); }
int32_t AppConst::SortingLayerID_Default() { return eng::SortingLayer::NameToID("Default"); }
int32_t AppConst::SortingLayerID_Effect() { return eng::SortingLayer::NameToID("Effect"); }

bool AppConst::IsRareADV(MasterEnum::ADVLocation location) {
  return std::find(RareADVLocations.begin(), RareADVLocations.end(), location) != RareADVLocations.end();
}

bool AppConst::IsRareADVDestCave(MasterEnum::ADVLocation location) { return location == RareADVLocations[2]; }

const std::string& AppConst::ColorCodePaleRed() {
  static const std::string kCode = "#FF5433FF";
  return kCode;
}

float AppConst::ADVStatusGrowRateMax() { return State()->advStatusGrowRateMax; }
const std::vector<std::string>& AppConst::StatusLabelArray() { return State()->statusLabels; }
const std::vector<std::string>& AppConst::AreanaRankTitle() { return State()->rankTitles; }

void AppConst::OnMasterDataPreprocess() {
  Derived d;
  for (const MasterData::ADV& course : MasterData::ADV::recoards()) {
    if (course.id() == MasterEnum::ADV::None) continue;
    for (float rate : course.AdjustRates()) d.advStatusGrowRateMax = std::max(d.advStatusGrowRateMax, rate);
  }
  for (const MasterData::MapStatus& map : MasterData::MapStatus::recoards()) {
    if (map.id() == MasterEnum::MapStatus::None) continue;
    for (float rate : {map.HP(), map.POW(), map.HIT(), map.DEF(), map.AVO(), map.SPD()}) {
      d.advStatusGrowRateMax = std::max(d.advStatusGrowRateMax, rate);
    }
  }
  d.statusLabels = {LTX::Common_StatusHP(),  LTX::Common_StatusPOW(), LTX::Common_StatusHIT(),
                    LTX::Common_StatusDEF(), LTX::Common_StatusAVO(), LTX::Common_StatusSPD()};
  d.rankTitles = {LTX::Common_RankD(), LTX::Common_RankC(),  LTX::Common_RankB(),  LTX::Common_RankA(),
                  LTX::Common_RankS(), LTX::Common_RankSS(), LTX::Common_RankAC(), LTX::Common_RankGC()};
  *State() = std::move(d);
}
