/*
 * Formats the saved counters as label and value pairs for display. The counters are copied from
 * the record data, the battle point total comes from the separate PvP data, and either may be
 * absent, in which case zeros or defaults are shown. The order of the initializer list is the
 * order of the lines.
 */
#include "menu/RecordLines.h"

#include <cstdint>

#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "savedata/GameData.h"
#include "savedata/PvPData.h"
#include "savedata/RecordData.h"

namespace MISC {

namespace {
// The "#,0" format groups thousands and still prints a digit for zero: label "Wins", value 1234
// and unit "times" give "Wins:" and "1,234 times", while 0 gives "0 times".
RecordLine Line(const std::string& label, int64_t value, const std::string& unit) {
  return {label + ":", eng::sys::Format("{0:#,0} {1}", value, unit)};
}
}  // namespace

std::vector<RecordLine> BuildRecordLines(const GameData& game) {
  const RecordData r = game.recordData ? *game.recordData : RecordData{};
  const int64_t totalBp = game.pvpData ? game.pvpData->totalBp : 0;
  const std::string times = LTX::MISC_Record_NumUnit();
  std::vector<RecordLine> lines = {
      Line(LTX::MISC_Record_BredNum(), r.bredNum, LTX::MISC_Record_BredNumUnit()),
      Line(LTX::MISC_Record_AdvNum(), r.adventureNum, times),
      Line(LTX::MISC_Record_MapUseNum(), r.mapUseNum, times),
      Line(LTX::MISC_Record_MapGetNum(), r.mapGetNum, times),
      Line(LTX::MISC_Record_MapShareNum(), r.mapShareNum, times),
      Line(LTX::MISC_Record_AdvTapNum(), r.advTapNum, times),
      Line(LTX::MISC_Record_AppearBalloonNum(), r.appearBalloonNum, times),
      Line(LTX::MISC_Record_AppearRareBalloonNum(), r.appearRareBalloonNum, times),
      Line(LTX::MISC_Record_EarnMoney(), r.earnMoney, LTX::MISC_Record_EarnMoneyUnit()),
      Line(LTX::MISC_Record_AchievedNum(), r.achievedNum, times),
      Line(LTX::MISC_Record_MaxGaveDamage(), r.maxGaveDamage, LTX::MISC_Record_BattlePointUnit()),
      Line(LTX::MISC_Record_BattleNum(), r.battleNum, times),
      Line(LTX::MISC_Record_WinNum(), r.winNum, times),
      Line(LTX::MISC_Record_PvPNum(), r.PvPNum, times),
      Line(LTX::MISC_Record_BattlePoint(), totalBp, LTX::MISC_Record_BattlePointUnit()),
  };
  // Zero means there is no turn to show, so the line is left out and the result has 15 entries
  // instead of 16.
  if (r.championTurn > 0)
    lines.push_back(Line(LTX::MISC_Record_ChampionTurn(), r.championTurn, LTX::MISC_Record_TurnUnit()));
  return lines;
}

}  // namespace MISC
