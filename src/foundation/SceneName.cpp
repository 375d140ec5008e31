/*
 * Gives the text of a scene value. The spelling must stay that of the member, "Areana" included,
 * since the scene files carry the same names and a changed text would no longer match its file.
 */
#include "foundation/SceneName.h"

const char* SceneNameText(SceneName name) {
  switch (name) {
    case SceneName::None: return "None";
    case SceneName::Boot: return "Boot";
    case SceneName::Blank: return "Blank";
    case SceneName::Garden: return "Garden";
    case SceneName::World: return "World";
    case SceneName::ADV: return "ADV";
    case SceneName::Areana: return "Areana";
    case SceneName::Battle: return "Battle";
    case SceneName::BattlePrepare: return "BattlePrepare";
    case SceneName::AutoBattlePrepare: return "AutoBattlePrepare";
    case SceneName::Result: return "Result";
    case SceneName::MISC: return "MISC";
    case SceneName::Prologue: return "Prologue";
    case SceneName::VersionUpGuide: return "VersionUpGuide";
    case SceneName::SwitchLanguage: return "SwitchLanguage";
    case SceneName::TreasureLot: return "TreasureLot";
    case SceneName::BPGacha: return "BPGacha";
    case SceneName::MaxNum: return "MaxNum";
  }
  // A number without a member, such as 99 from a cast, ends here with an empty text.
  return "";
}
