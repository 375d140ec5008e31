/*
 * Keeps one of two displays up to date, chosen by the battle's team rule. OnStartScene must run
 * first: it stores the rule, shows the matching root, fills the team icons and finds the clock
 * inside that root. Battle events then move the cursors, cover defeated members or rewrite the
 * round text, while UpdateTime handles the clock. Missing nodes become null pointers that are
 * checked before use, so an incomplete layout just shows less.
 */
#include "battle/view/RoundInfo.h"

#include <cmath>
#include <string>

#include "app/SpriteManager.h"
#include "battle/BattleCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "savedata/DragonData.h"

namespace Battle {
namespace {
// A null path means the image sits on the node itself.
eng::Image* ImageAt(eng::Transform* node, const char* path) {
  eng::Transform* at = path != nullptr ? Layout::Require(node, path) : node;
  return at != nullptr ? at->gameObject()->GetComponent<eng::Image>() : nullptr;
}

void SetEnabled(eng::Image* image, bool on) {
  if (image != nullptr) image->enabled(on);
}

eng::Text* FirstText(eng::GameObject* root) {
  return root != nullptr ? root->GetComponentInChildren<eng::Text>(true) : nullptr;
}
}  // namespace

RoundInfo::TeamStats::TeamStats(eng::Transform* root, Side side) : _mirrored(side == Side::Right) {
  if (root == nullptr) return;
  // All three lists get an entry for each child, null where something is missing, so one slot
  // number fits them all.
  for (int32_t i = 0; i < root->childCount(); ++i) {
    eng::Transform* icon = Layout::Require(root, eng::sys::Format("Icon{0}", i));
    _icons.push_back(ImageAt(icon, nullptr));
    _cursors.push_back(icon != nullptr ? ImageAt(icon, "cursor") : nullptr);
    _grayCursors.push_back(icon != nullptr ? ImageAt(icon, "gray") : nullptr);
  }
}

int32_t RoundInfo::TeamStats::Slot(int32_t index) const {
  // With five icons on the right side, member 0 takes slot 4 and member 4 takes slot 0.
  return _mirrored ? static_cast<int32_t>(_icons.size()) - 1 - index : index;
}

void RoundInfo::TeamStats::OnStartScene(const BattleCtrl& battle, int32_t team) {
  const BattleCtrl::Team& members = battle.team(team);
  _memberNum = members.memberNum;
  for (int32_t i = 0; i < static_cast<int32_t>(_icons.size()); ++i) {
    const auto slot = static_cast<size_t>(Slot(i));
    // Testing this first keeps dragonData from being asked for a member beyond the team.
    const bool used = i < _memberNum;
    if (used && _icons[slot] != nullptr) {
      _icons[slot]->sprite(
          SpriteManager::GetSprite(SpriteAtlasID::IconsP, "icon_pvpdra_" + members.dragonData(i)->IDStr));
    }
    SetEnabled(_icons[slot], used);
    SetEnabled(_cursors[slot], false);
    SetEnabled(_grayCursors[slot], false);
  }
}

void RoundInfo::TeamStats::SetCurrentDragon(int32_t index) {
  for (int32_t i = 0; i < static_cast<int32_t>(_cursors.size()); ++i) {
    // An index that matches no icon turns every cursor off.
    SetEnabled(_cursors[static_cast<size_t>(Slot(i))], i == index);
  }
}

void RoundInfo::TeamStats::SetDefeat(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(_grayCursors.size())) return;
  SetEnabled(_grayCursors[static_cast<size_t>(Slot(index))], true);
}

RoundInfo::RoundInfo(eng::Transform* canvas) {
  eng::Transform* normal = Layout::Require(canvas, "RoundInfo_Normal");
  eng::Transform* team = Layout::Require(canvas, "RoundInfo_Team");
  _rootNormal = normal != nullptr ? normal->gameObject() : nullptr;
  _rootTeam = team != nullptr ? team->gameObject() : nullptr;
  _roundInfoText = FirstText(_rootNormal);
  // Without the team node both entries stay default-built with empty lists, and calls on them do
  // nothing.
  if (team != nullptr) {
    _teamStats = {TeamStats(Layout::Require(team, "Left"), Side::Left),
                  TeamStats(Layout::Require(team, "Right"), Side::Right)};
  }
}

void RoundInfo::OnStartScene(const BattleCtrl& battle) {
  _teamRule = battle.teamRule();
  if (_rootNormal != nullptr) _rootNormal->SetActive(!_teamRule);
  if (_rootTeam != nullptr) _rootTeam->SetActive(_teamRule);
  if (_teamRule) {
    for (int32_t i = 0; i < BattleCtrl::TeamMaxNum; ++i) _teamStats[static_cast<size_t>(i)].OnStartScene(battle, i);
  }
  eng::GameObject* clockRoot = _teamRule ? _rootTeam : _rootNormal;
  eng::Transform* clock = clockRoot != nullptr ? Layout::Require(clockRoot->transform(), "Time") : nullptr;
  _timeText = clock != nullptr ? FirstText(clock->gameObject()) : nullptr;
  // Forgetting the last value makes the new clock text be written at once, even if the seconds are
  // the same as before.
  _shownSeconds = -1;
  UpdateTime(battle.roundTime().time());
}

void RoundInfo::OnBattleEvent(const BattleCtrl& battle, const BattleEvent& event) {
  if (event.kind == BattleEvent::Kind::RoundDisplay) {
    if (_teamRule) {
      for (int32_t i = 0; i < BattleCtrl::TeamMaxNum; ++i) {
        _teamStats[static_cast<size_t>(i)].SetCurrentDragon(battle.team(i).current);
      }
    } else if (_roundInfoText != nullptr) {
      // The event counts rounds from zero: id 0 against three members gives "Round 1/3".
      _roundInfoText->text(
          eng::sys::Format("Round {0}/{1}", event.id + 1, battle.team(BattleCtrl::IndexRight).memberNum));
    }
  } else if (event.kind == BattleEvent::Kind::MemberDefeated && _teamRule) {
    // The mask keeps the index within the two-element array.
    _teamStats[static_cast<size_t>(event.side) & 1].SetDefeat(event.id);
  }
}

void RoundInfo::UpdateTime(float time) {
  // Rounded down, so 59.9 shows 59; the text is rewritten when the whole second changes.
  const auto seconds = static_cast<int32_t>(std::floor(time));
  if (seconds == _shownSeconds || _timeText == nullptr) return;
  _shownSeconds = seconds;
  _timeText->text(std::to_string(seconds));
}

}  // namespace Battle
