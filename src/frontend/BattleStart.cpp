/*
 * Fills the battle scene's shared start parameter from a line of text and then requests the scene
 * change. Without " vs " the left side comes from the saved game; with it, both sides come from
 * dragon lists. The parameter is cleared at the beginning and again when a list or the validation
 * fails, so a refused command leaves no half-filled start behind. The scene change comes last,
 * once everything it reads is in place.
 */
#include "frontend/BattleStart.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneSystem.h"
#include "battle/BattleCtrl.h"
#include "battle/BattleRunner.h"
#include "foundation/AppPath.h"
#include "foundation/Sex.h"
#include "masterdata/Enemy.h"
#include "masterdata/Rod.h"
#include "savedata/BreederData.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace {
using Battle::BattleRunner;

// Returns null for an enemy of id 0 or one without a table row. For a random dragon the id is the
// seed, so 0 is valid there.
std::shared_ptr<DragonData> MakeDragon(const BattleRunner::DragonSpec& spec) {
  if (spec.source == BattleRunner::DragonSpec::Source::Random) return DragonData::CreateRandom(spec.id);
  const MasterData::Enemy* row =
      spec.id != 0 ? MasterData::Enemy::Select(static_cast<MasterEnum::Enemy>(spec.id)) : nullptr;
  return row != nullptr ? DragonData::CreateFromEnemy(*row) : nullptr;
}

// Returns the reason on failure and nothing on success. The side must already have a slot for each
// listed dragon, as slots are assigned by index, and a failure midway leaves the earlier ones
// filled for the caller to clear.
std::optional<std::string> Fill(const std::string& list, std::vector<std::shared_ptr<DragonData>>& side) {
  const auto parsed = BattleRunner::ParseDragonList(list);
  if (!parsed) return parsed.error();
  const std::vector<BattleRunner::DragonSpec>& specs = *parsed;
  if (specs.empty() || specs.size() > static_cast<size_t>(Battle::BattleCtrl::DragonMaxNum)) {
    return std::string("a side has 1 to 5 dragons");
  }
  for (size_t i = 0; i < specs.size(); ++i) {
    side[i] = MakeDragon(specs[i]);
    if (side[i] == nullptr) return "no dragon for " + list;
  }
  return std::nullopt;
}

// The first rod of the table, for a side without one of its own.
std::shared_ptr<Inventory::Rod> FirstRod() {
  for (const auto& row : MasterData::Rod::recoards()) {
    if (row.id() != MasterEnum::Rod{}) return Inventory::Rod::Create(row.id());
  }
  return nullptr;
}
}  // namespace

eng::Result<> BattleStart::Start(std::string_view arguments) {
  SceneSystem* system = SceneSystem::instance();
  if (system == nullptr || system->nowChangingScene()) return eng::Failure{"the game is changing scene"};
  if (SceneSystem::GetCurrentSceneName() == SceneName::Battle) return eng::Failure{"a battle is running"};
  const std::string text(arguments);
  const size_t vs = text.find(" vs ");
  Battle::BattleCtrl::StartParam& param = Battle::BattleCtrl::startParam();
  param.Clear();
  std::optional<std::string> error;
  if (vs == std::string::npos) {
    const auto game = GameData::current();
    if (game == nullptr || game->currentDragon == nullptr) return eng::Failure{"no contracted dragon: name both sides"};
    param.SetPlayerByGameData();
    error = Fill(text, param._enemyDragonDataArray);
  } else {
    param._playerCharaID = AppPath::ShortFilename_PlayerCharaSPA(Sex::Male);
    error = Fill(text.substr(0, vs), param._playerDraonDataArray);
    // The separator is four characters long: in "enemy:3 vs enemy:7" it is found at 7, so the
    // right list starts at 11. The right list is read only if the left one succeeded, which keeps
    // the first error.
    if (!error) error = Fill(text.substr(vs + 4), param._enemyDragonDataArray);
  }
  if (error) {
    param.Clear();
    return eng::Failure{*error};
  }
  if (param._playerRod == nullptr) param._playerRod = FirstRod();
  param._enemyRod = FirstRod();
  param._enemyCharaID = AppPath::ShortFilename_PlayerCharaSPA(Sex::Female);
  param._autoBattle = false;
  param._sceneCaller = Battle::BattleSceneCaller::BattlePrepare;
  // Validation judges the finished parameter, so it has to follow the last assignment.
  if (auto invalid = Battle::BattleCtrl::Validate(param)) {
    param.Clear();
    return eng::Failure{*invalid};
  }
  system->ChangeScene(SceneName::Battle);
  return {};
}
