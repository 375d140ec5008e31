/*
 * Supplies the values that need a call at run time: player file names, sorting layer ids looked up
 * by name, and data derived from the master data. The derived data sits in one shared state, which
 * OnMasterDataPreprocess replaces as a whole and the getters read.
 */
#include "foundation/AppConst.h"

#include <algorithm>

#include "engine/core/ProcessStatic.h"
#include "engine/render/SortingLayer.h"
#include "foundation/AppPath.h"
#include "foundation/LTX.h"

namespace {
struct Derived {
  float advStatusGrowRateMax = 0;
  std::vector<std::string> statusLabels;
  std::vector<std::string> rankTitles;
};
// The local static is built on first use, so callers don't depend on the order of static
// initialisation.
eng::ProcessStatic<Derived>& State() {
  static eng::ProcessStatic<Derived> state;
  return state;
}
}  // namespace

std::string AppConst::PlayerBoySPA_ShortFilename() {
  return AppPath::ShortFilename_PlayerCharaSPA(Sex::Male);
}
std::string AppConst::PlayerGirlSPA_ShortFilename() {
  return AppPath::ShortFilename_PlayerCharaSPA(Sex::Female);
}

int32_t AppConst::SortingLayerID_BG() {
  return eng::SortingLayer::NameToID("BG");
}
int32_t AppConst::SortingLayerID_Object() {
  return eng::SortingLayer::NameToID("Object");
}
int32_t AppConst::SortingLayerID_Default() {
  return eng::SortingLayer::NameToID("Default");
}
int32_t AppConst::SortingLayerID_Effect() {
  return eng::SortingLayer::NameToID("Effect");
}

bool AppConst::IsRareADV(MasterEnum::ADVLocation location) {
  return std::find(RareADVLocations.begin(), RareADVLocations.end(), location) != RareADVLocations.end();
}

// Tied to the order of RareADVLocations: index 2 is Rare3, so reordering that table changes the
// answer.
bool AppConst::IsRareADVDestCave(MasterEnum::ADVLocation location) {
  return location == RareADVLocations[2];
}

const std::string& AppConst::ColorCodePaleRed() {
  static const std::string kCode = "#FF5433FF";
  return kCode;
}

float AppConst::ADVStatusGrowRateMax() {
  return State()->advStatusGrowRateMax;
}
// The reference leads into the shared state. The next preprocess replaces the contents, so don't
// keep iterators or references to single labels across it.
const std::vector<std::string>& AppConst::StatusLabelArray() {
  return State()->statusLabels;
}
const std::vector<std::string>& AppConst::AreanaRankTitle() {
  return State()->rankTitles;
}

void AppConst::OnMasterDataPreprocess(float advStatusGrowRateMax) {
  Derived d;
  d.advStatusGrowRateMax = advStatusGrowRateMax;
  // Same order as the per-status tables in the header, so one index serves both: 0 is HP, 5 is
  // SPD.
  d.statusLabels = {LTX::Common_StatusHP(),  LTX::Common_StatusPOW(), LTX::Common_StatusHIT(),
                    LTX::Common_StatusDEF(), LTX::Common_StatusAVO(), LTX::Common_StatusSPD()};
  // The position is the index: D is 0, S is 4 and GC is 7.
  d.rankTitles = {LTX::Common_RankD(), LTX::Common_RankC(),  LTX::Common_RankB(),  LTX::Common_RankA(),
                  LTX::Common_RankS(), LTX::Common_RankSS(), LTX::Common_RankAC(), LTX::Common_RankGC()};
  *State() = std::move(d);
}
