/*
 * Turns the raw master tables into data the program can use, with Preprocess driving the whole
 * sequence. It loads each registered table, switches the texts to the saved language, composes the
 * item names and helps from those texts, runs the per-table steps and last hands AppConst the
 * largest growth rate. Each stage reads what the earlier ones left in the shared static tables, so
 * the order matters. LanguageSource is the hook through which code above the tables supplies the
 * saved language.
 */
#include "masterdata/MasterDataExtension.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/VarietyParam.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"
#include "masterdata/ADVRareCave.h"
#include "masterdata/Ability.h"
#include "masterdata/Accessory.h"
#include "masterdata/Achievement.h"
#include "masterdata/AchievementKind.h"
#include "masterdata/Areana.h"
#include "masterdata/BSkill.h"
#include "masterdata/BattleParamRengeki.h"
#include "masterdata/ChampionShip.h"
#include "masterdata/ContractItem.h"
#include "masterdata/DragonGrowthEvent.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Effect.h"
#include "masterdata/Episode.h"
#include "masterdata/Event.h"
#include "masterdata/EventBattle.h"
#include "masterdata/EventReward.h"
#include "masterdata/ExAreana.h"
#include "masterdata/HelpText.h"
#include "masterdata/Item.h"
#include "masterdata/ItemCategory.h"
#include "masterdata/MapAbility.h"
#include "masterdata/MapCave.h"
#include "masterdata/MapItem.h"
#include "masterdata/MapSpecial.h"
#include "masterdata/MapStatus.h"
#include "masterdata/MasterDataRegistrar.h"
#include "masterdata/PersonHelp.h"
#include "masterdata/PvPReward.h"
#include "masterdata/Rod.h"
#include "masterdata/SetCharaAnim.h"
#include "masterdata/Special.h"
#include "masterdata/StComment.h"
#include "masterdata/StatusEffect.h"
#include "masterdata/Story.h"
#include "masterdata/TreasureEffect.h"
#include "masterdata/TreasureLotTable.h"

namespace MasterData {

namespace {
// Gives the offset between the item ids of a category and the ids of the rows they stand for. With
// an idStart of 1000, item 1005 belongs to row 5. Without a category row the offset is 0, so the
// item id itself is then looked up.
int32_t IdStart(MasterEnum::ItemCategory category) {
  const ItemCategory* row = ItemCategory::Select(category);
  return row ? row->idStart() : 0;
}

// The table steps, in their fixed order; each rebuilds from empty, so a second run gives the same data.
using Step = void (*)();
// Preprocess calls these from top to bottom once the tables are loaded and the language is set. A
// step can therefore read the loaded rows of a table further down, but on the first run not that
// table's derived data.
constexpr Step kSteps[] = {
    &Item::Preprocess,
    &ContractItem::Preprocess,
    &Accessory::Preprocess,
    &Areana::Preprocess,
    &ChampionShip::Preprocess,
    &ExAreana::Preprocess,
    &Achievement::Preprocess,
    &AchievementKind::Preprocess,
    &StComment::Preprocess,
    &Ability::Preprocess,
    &Special::Preprocess,
    &StatusEffect::Preprocess,
    &ADV::Preprocess,
    &ADVLocation::Preprocess,
    &ADVRareCave::Preprocess,
    &Rod::Preprocess,
    &BSkill::Preprocess,
    &Story::Preprocess,
    &Episode::Preprocess,
    &Event::Preprocess,
    &EventReward::Preprocess,
    &EventBattle::Preprocess,
    &DragonGrowthEvent::Preprocess,
    &SetCharaAnim::Preprocess,
    &MapSpecial::Preprocess,
    &MapAbility::Preprocess,
    &MapCave::Preprocess,
    &MapStatus::Preprocess,
    &MapItem::Preprocess,
    &Effect::Preprocess,
    &DragonRace::Preprocess,
    &PersonHelp::Preprocess,
    &PvPReward::Preprocess,
    &BattleParamRengeki::Preprocess,
    &TreasureEffect::Preprocess,
    &TreasureLotTable::Preprocess,
};
}  // namespace

// The slot is a local static, so it is built on the first call and does not depend on the
// initialization order of other source files. All callers share this one slot.
eng::Slot<MasterDataExtension::LanguageSource>& MasterDataExtension::LanguageSource::slot() {
  static eng::Slot<LanguageSource> slot;
  return slot;
}

// One table that fails does not stop the loop, so the remaining tables still get their turn.
void MasterDataExtension::LoadTables() {
  for (const MasterDataRegistration& registration : MasterDataRegistrar::list()) {
    std::string path = eng::sys::Format("Data/MasterData/{0}", registration.masterDataName);
    // A refused asset has logged its own warning; a missing one gets this one.
    if (registration.setTableDelegate(path) == TableLoad::Missing) {
      eng::Log::Warning("MasterData loading failed: " + path);
    }
  }
}

// Item names and helps already composed from the previous language are not rebuilt here;
// Preprocess_AbilityAndSpecial has to run afterwards for that.
void MasterDataExtension::ChangeMasterDataLanguages(Language language) {
  for (const MasterDataRegistration& registration : MasterDataRegistrar::list()) {
    registration.setLanguageDelegate(language);
  }
}

// Starts from orgName and orgHelp rather than from the finished name and help, so a repeated run
// does not stack one result on another. It must follow the language step, because it reads the
// current text of items, abilities and specials.
void MasterDataExtension::Preprocess_AbilityAndSpecial() {
  int32_t specialStart = IdStart(MasterEnum::ItemCategory::ItemCategory_Special);
  int32_t abilityStart = IdStart(MasterEnum::ItemCategory::ItemCategory_Ability);
  const int32_t limit = VarietyParam::instance().TreasureMaxPossessNum;
  for (Item& item : Item::mutableRows()) {
    if (item.id() == MasterEnum::Item::None) continue;
    auto id = static_cast<int32_t>(item.id());
    const std::string& orgName = item.orgName().current;
    // A book whose skill row is missing gets its format with an empty name.
    std::string name;
    if (item.category() == MasterEnum::ItemCategory::ItemCategory_Ability) {
      // The item id minus the start of its category gives the skill id; specials below work the
      // same way with their own start.
      const Ability* ability = Ability::Select(static_cast<MasterEnum::Ability>(id - abilityStart));
      name = eng::sys::Format(orgName, ability ? std::string_view(ability->name().current) : std::string_view());
    } else if (item.category() == MasterEnum::ItemCategory::ItemCategory_Special) {
      const Special* special = Special::Select(static_cast<MasterEnum::Special>(id - specialStart));
      name = eng::sys::Format(orgName, special ? std::string_view(special->name().current) : std::string_view());
    } else {
      name = orgName;
    }
    if (item.category() == MasterEnum::ItemCategory::ItemCategory_Treasure) {
      // Here the joined text is itself the format, so the possession limit fills a {0} inside it.
      // Unlike in the other branch, no line break is put between name and help.
      item.SetHelp(eng::sys::Format(name + item.orgHelp().current, limit));
    } else {
      item.SetHelp(eng::sys::Format("{0}\n{1}", name, item.orgHelp().current));
    }
    // The name is moved away here, so this has to stay after the help text, which needs it.
    item.SetName(std::move(name));
  }
}

// Reads the map multipliers from their columns, not from growRates, so for the maps it does not
// depend on MapStatus::Preprocess. Rows of later releases count as well. Starting at 0 means the
// result is never negative: rates 0.9, 1.5 and 1.2 give 1.5.
float MasterDataExtension::ADVStatusGrowRateMax() {
  float largest = 0;
  for (const ADV& course : ADV::recoards()) {
    if (course.id() == MasterEnum::ADV::None) continue;
    for (float rate : course.AdjustRates()) largest = std::max(largest, rate);
  }
  for (const MapStatus& map : MapStatus::recoards()) {
    if (map.id() == MasterEnum::MapStatus::None) continue;
    for (float rate : {map.HP(), map.POW(), map.HIT(), map.DEF(), map.AVO(), map.SPD()})
      largest = std::max(largest, rate);
  }
  return largest;
}

void MasterDataExtension::Preprocess() {
  eng::Log::Info("MasterDataExtension.Preprocess");
  LoadTables();
  const LanguageSource* source = LanguageSource::slot().current();
  // A missing source and a source without a saved record both end up as an empty optional, which
  // the next line turns into JP.
  std::optional<Language> saved = source ? source->savedLanguage() : std::nullopt;
  ChangeMasterDataLanguages(saved.value_or(Language::JP));
  Preprocess_AbilityAndSpecial();
  for (Step step : kSteps) step();
  // The maximum needs the loaded ADV and MapStatus rows, so it cannot be computed before
  // LoadTables.
  AppConst::OnMasterDataPreprocess(ADVStatusGrowRateMax());
}

}  // namespace MasterData
