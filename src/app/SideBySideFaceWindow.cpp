/*
 * Fills one side of the face page with a dragon's icons and text lines. Initialize looks up the
 * parts once and keeps the pointers; Open then writes them from the dragon data and finishes with
 * the battle record. SetBattleResult can replace the record line afterwards, but has to be called
 * after Open, which writes the ordinary record each time. A null dragon leaves the earlier content
 * in place.
 */
#include "app/SideBySideFaceWindow.h"

#include <string>

#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppPath.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "masterdata/DragonPersonality.h"
#include "masterdata/DragonRace.h"
#include "savedata/UtilityPlayer.h"

namespace UI::SideBySide {
namespace {
// Gives null when the parent, the node or the component is missing, so the lookups below need no
// checks of their own.
template <class T>
T* Part(eng::Transform* under, const char* name) {
  eng::Transform* node = under != nullptr ? under->Find(name) : nullptr;
  return node != nullptr ? node->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(eng::Text* text, const std::string& value) {
  if (text != nullptr) text->text(value);
}
}  // namespace

void FaceWindow::Initialize(eng::Transform* rootTrans, Page* /*ownerPage*/) {
  if (rootTrans == nullptr) return;
  _root = rootTrans->gameObject();
  _faceIcon = Part<eng::Image>(rootTrans, "Face");
  _rankIcon = Part<eng::Image>(rootTrans, "Rank");
  eng::Transform* layout = rootTrans->Find("Layout");
  // The text lines may sit under a "Layout" node or directly under the root; the two icons are
  // looked up from the root in both cases.
  eng::Transform* texts = layout != nullptr ? layout : rootTrans;
  _name = Part<eng::Text>(texts, "Name");
  _turn = Part<eng::Text>(texts, "Turn");
  _race = Part<eng::Text>(texts, "Race");
  _personality = Part<eng::Text>(texts, "Personality");
  _record = Part<eng::Text>(texts, "Record");
  _prize = Part<eng::Text>(texts, "Prize");
}

void FaceWindow::Open(std::shared_ptr<DragonData> dragonData) {
  if (dragonData == nullptr) return;
  const DragonData& dragon = *dragonData;
  if (_faceIcon != nullptr) {
    // D4 pads the race number to four digits, so race 7 asks for icon_dragon_0007.
    _faceIcon->sprite(SpriteManager::GetSprite(
        SpriteAtlasID::IconsP, eng::sys::Format("icon_dragon_{0:D4}", static_cast<int32_t>(dragon.race))));
  }
  if (_rankIcon != nullptr)
    _rankIcon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, AppPath::RankIconName(dragon.rank)));
  SetText(_name, dragon.name.value_or(""));
  SetText(_turn, LTX::SideBySideUI_Turn() + " " + Utility::MakeContractTurnProgressText(dragon));
  SetText(_race, LTX::SideBySideUI_Race() + " " + (dragon.raceData != nullptr ? dragon.raceData->name().current : ""));
  const MasterData::DragonPersonality* personality = MasterData::DragonPersonality::Select(dragon.personality);
  SetText(_personality,
          LTX::SideBySideUI_Personality() + " " + (personality != nullptr ? personality->name().current : ""));
  SetText(_prize, LTX::SideBySideUI_Prize() + " " + Utility::MakeMoneyText(dragon.prize));
  SetBattleResult(dragon.battleResult.get(), false);
}

// A null result is written as 0 battles and 0 wins; forPvP changes only the heading.
void FaceWindow::SetBattleResult(const DragonData::BattleResult* battleResult, bool forPvP) {
  const std::string& head = forPvP ? LTX::SideBySideUI_RecordPvP() : LTX::SideBySideUI_Record();
  SetText(_record, head + " " +
                       eng::sys::Format(LTX::SideBySideUI_Record2(), battleResult ? battleResult->totalBattle : 0,
                                        battleResult ? battleResult->totalWin : 0));
}

}  // namespace UI::SideBySide
