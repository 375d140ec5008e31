// The adventure result lottery of ADVData. Every draw takes the shared generator in whatever state it
// is, so a drawn result is saved at once and never drawn again.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "adventure/ADVMasterWrapper.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/AppConst.h"
#include "foundation/MasterEnum/AchievementKind.h"
#include "foundation/MasterEnum/MapCategory.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityLearningTable.h"
#include "masterdata/DragonRace.h"
#include "masterdata/MapAbility.h"
#include "masterdata/MapCave.h"
#include "masterdata/MapItem.h"
#include "masterdata/MapSpecial.h"
#include "masterdata/MapStatus.h"
#include "masterdata/Special.h"
#include "masterdata/SpecialLearningTable.h"
#include "savedata/AchievementUtil.h"
#include "savedata/BreederData.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/MapData.h"
#include "savedata/UtilityLevelup.h"
#include "savedata/UtilityMap.h"

namespace {

// The result window shows at most this many found items.
constexpr int32_t kItemSlotMax = 4;
constexpr auto kPresentItem = static_cast<MasterEnum::Item>(900);

// The pointer does not own the dragon, so use it within one draw and do not keep it. Null without
// a game or a current dragon, which each caller checks for.
const DragonData* CurrentDragon() {
  const auto game = GameData::current();
  return game ? game->currentDragon.get() : nullptr;
}

std::shared_ptr<ADVData> CurrentADVData() {
  const auto game = GameData::current();
  return game ? game->advData : nullptr;
}

// Keeps the run of results without a present, which DrawPresent uses as the index into its rate
// table. A win sets it back to 0. Map results pass false, so they lengthen the run too.
void CountClearForPresent(bool presentWon) {
  if (const auto adv = CurrentADVData()) adv->clearCountForPresent = presentWon ? 0 : adv->clearCountForPresent + 1;
}

// The first index whose running sum exceeds d, or -1.
int32_t WalkRates(const std::vector<int32_t>& rates, int32_t d) {
  // With rates {50, 30, 10} the sums are 50, 80 and 90: d = 50 gives index 1, since the sum must
  // be strictly greater, d = 85 gives 2 and d = 95 gives -1. Rates that add up to less than the
  // range of d therefore leave a chance of nothing.
  int32_t sum = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    sum += rates[i];
    if (sum > d) return static_cast<int32_t>(i);
  }
  return -1;
}

// growth = trunc(rate × the dragon's growth amount + the breeder's skill), per status.
void GrowStatus(ADVResult& result, const std::array<float, 6>& rates) {
  // Rates, growth amounts and skill values are matched by index, so all three must list the
  // statuses in the same order. The skill is added before the fraction is cut: rate 1.5, growth 5
  // and skill 2 make 9.5, stored as 9. Without a dragon the result's status values stay as they
  // were.
  const DragonData* dragon = CurrentDragon();
  if (dragon == nullptr) return;
  const auto grow = dragon->GetGrowStatusValues();
  const auto skill = ADVData::BSkillGrowValues();
  std::array<int32_t, 6> values{};
  for (size_t i = 0; i < values.size(); ++i)
    values[i] = static_cast<int32_t>(rates[i] * static_cast<float>(grow[i]) + static_cast<float>(skill[i]));
  result.SetStatusValues(values);
  eng::Log::Info("Status growth: " + std::to_string(values[0]) + ", " + std::to_string(values[1]) + ", " +
                 std::to_string(values[2]) + ", " + std::to_string(values[3]) + ", " + std::to_string(values[4]) +
                 ", " + std::to_string(values[5]));
}

// Has to run before LearnSpecial, which reads `levelupSpecial` to judge what the dragon will hold
// after this result. When the rate check fails the field keeps its initial value.
void LevelUpSpecial(ADVResult& result, int32_t rate) {
  if (!Utility::RandomRateCheck(rate)) return;
  result.levelupSpecial = Utility::LotteryLevelupSpecial();
  eng::Log::Info("Special level-up: " + std::to_string(static_cast<int32_t>(result.levelupSpecial)));
}

void LevelUpAbility(ADVResult& result, int32_t rate) {
  if (!Utility::RandomRateCheck(rate)) return;
  result.levelupAbility = Utility::LotteryLevelupAbility();
  eng::Log::Info("Ability level-up: " + std::to_string(static_cast<int32_t>(result.levelupAbility)));
}

// The level a held skill of that kind reaches, counting the level-up drawn for it; 0 when none held.
int32_t HeldSpecialLevel(const DragonData& dragon, int32_t kind, MasterEnum::Special levelup) {
  // A held level 2 skill whose id is `levelup` counts as 3, so a level 3 skill of that kind is no
  // longer worth learning. With several slots of one kind the highest level counts.
  int32_t best = 0;
  for (int32_t slot = 0; dragon.specials && slot < dragon.specials->Length(); ++slot) {
    const MasterData::Special* row = dragon.specials->GetData(slot);
    if (row == nullptr || row->kind() != kind) continue;
    best = std::max(best, row->level() + (row->id() == levelup ? 1 : 0));
  }
  return best;
}

// The ability counterpart of HeldSpecialLevel. Empty slots and slots without master data are
// passed over, so they never block learning.
int32_t HeldAbilityLevel(const DragonData& dragon, MasterEnum::AbilityKind kind, MasterEnum::Ability levelup) {
  int32_t best = 0;
  for (const auto& slot : dragon.abilities) {
    if (!slot || slot->data == nullptr || slot->data->kind() != kind) continue;
    best = std::max(best, slot->data->level() + (slot->data->id() == levelup ? 1 : 0));
  }
  return best;
}

// The race's sequence number is the column in a learning row's rates. A dragon without race data,
// or a number outside the row, weighs 0, and the learning draws drop such rows.
int32_t RaceWeight(const std::vector<int32_t>& rates, const DragonData& dragon) {
  if (dragon.raceData == nullptr) return 0;
  const int32_t seq = dragon.raceData->seqNumber();
  return seq >= 0 && static_cast<size_t>(seq) < rates.size() ? rates[static_cast<size_t>(seq)] : 0;
}

// One weighted draw among the candidates; none without a candidate (and then no draw).
template <class Row>
const Row* DrawLearning(const std::vector<std::pair<const Row*, int32_t>>& candidates) {
  // Each candidate owns a stretch of the range as wide as its weight: weights 10 and 30 give a
  // total of 40, where a draw of 0 to 9 takes the first and 10 to 39 the second.
  int32_t total = 0;
  for (const auto& c : candidates) total += c.second;
  if (candidates.empty()) return nullptr;
  const int32_t d = eng::Random::Range(0, total);
  int32_t sum = 0;
  for (const auto& c : candidates) {
    sum += c.second;
    if (sum > d) return c.first;
  }
  return nullptr;
}

// Collects every skill the dragon's race has a weight for and does not already hold at that level,
// then draws one by weight. When nothing qualifies, `learningSpecials` is left alone.
void LearnSpecial(ADVResult& result, int32_t rate) {
  if (!Utility::RandomRateCheck(rate)) return;
  const DragonData* dragon = CurrentDragon();
  if (dragon == nullptr) return;
  std::vector<std::pair<const MasterData::Special*, int32_t>> candidates;
  for (const MasterData::SpecialLearningTable& row : MasterData::SpecialLearningTable::recoards()) {
    const int32_t weight = RaceWeight(row.rates(), *dragon);
    const MasterData::Special* special = MasterData::Special::Select(row.special());
    if (weight == 0 || special == nullptr) continue;
    // Compares against the level after the level-up drawn for this result, so one adventure does
    // not raise a skill to a level and also teach that same level.
    if (HeldSpecialLevel(*dragon, special->kind(), result.levelupSpecial) >= special->level()) continue;
    candidates.emplace_back(special, weight);
  }
  if (const MasterData::Special* learned = DrawLearning(candidates)) {
    result.learningSpecials = {learned->id()};
    eng::Log::Info("Special learning: " + std::to_string(static_cast<int32_t>(learned->id())));
  }
}

// Works as LearnSpecial does, on the ability tables. LevelUpAbility must have run first, because
// `levelupAbility` counts toward the held level here.
void LearnAbility(ADVResult& result, int32_t rate) {
  if (!Utility::RandomRateCheck(rate)) return;
  const DragonData* dragon = CurrentDragon();
  if (dragon == nullptr) return;
  std::vector<std::pair<const MasterData::Ability*, int32_t>> candidates;
  for (const MasterData::AbilityLearningTable& row : MasterData::AbilityLearningTable::recoards()) {
    const int32_t weight = RaceWeight(row.rates(), *dragon);
    const MasterData::Ability* ability = MasterData::Ability::Select(row.ability());
    if (weight == 0 || ability == nullptr) continue;
    if (HeldAbilityLevel(*dragon, ability->kind(), result.levelupAbility) >= ability->level()) continue;
    candidates.emplace_back(ability, weight);
  }
  if (const MasterData::Ability* learned = DrawLearning(candidates)) {
    result.learningAbilities = {learned->id()};
    eng::Log::Info("Ability learning: " + std::to_string(static_cast<int32_t>(learned->id())));
  }
}

int32_t DrawItemCount(const ADVData::IADVMasterWrapper& source) {
  // The first rate is the chance of one item, the second of two, and so on. A draw past the sum
  // gives -1 and so 0 items: with rates {40, 30, 20}, a draw of 95 finds nothing and a draw of 45
  // finds two.
  const int32_t index = WalkRates(source.itemFindNumRates(), eng::Random::Range(0, 100));
  const int32_t count = index + 1;
  if (count > kItemSlotMax) {
    eng::Log::Warning("Adventure result: " + std::to_string(count) + " items found, kept " +
                      std::to_string(kItemSlotMax));
    return kItemSlotMax;
  }
  return count;
}

// The slot of the present, or -1.
int32_t DrawPresent(ADVResult& result) {
  const auto adv = CurrentADVData();
  const auto& table = VarietyParam::instance().ADVPresentLotteryRateTable;
  if (table.empty()) return -1;
  // A run longer than the table stays on its last entry: with three entries, a count of 7 uses
  // index 2. The lower bound keeps a negative stored count from indexing before the table.
  const int32_t k = std::clamp(adv ? adv->clearCountForPresent : 0, 0, static_cast<int32_t>(table.size()) - 1);
  const float rate = table[static_cast<size_t>(k)];
  // Each slot gets its own check at the same rate and the first success ends the loop, so a result
  // holds one present at most, and more items mean more chances. Without items no check is made.
  for (size_t slot = 0; slot < result.items.size(); ++slot) {
    if (!Utility::RandomRateCheck(rate)) continue;
    result.items[slot] = kPresentItem;
    eng::Log::Info("Present in slot " + std::to_string(slot));
    return static_cast<int32_t>(slot);
  }
  return -1;
}

// The map's slot, or -1. A level drawn without a slot to hold the map (no item found) gives no map.
int32_t DrawMap(ADVResult& result, const ADVData::IADVMasterWrapper& source, int32_t presentSlot) {
  // The index into the map rates is the map level itself, so entry 0 is the weight of finding no
  // map. A draw past the sum gives -1, which is raised to 0 and means the same.
  const int32_t level = std::max(WalkRates(source.mapFindRates(), eng::Random::Range(0, 100)), 0);
  if (level == 0) return -1;
  const auto count = static_cast<int32_t>(result.items.size());
  // Also keeps the slot draw and the remainder by `count` below from working with zero slots.
  if (count == 0 || level > static_cast<int32_t>(MapLevel::Gold)) {
    eng::Log::Warning("Adventure result: map level " + std::to_string(level) + " with " + std::to_string(count) +
                      " item slots; no map");
    return -1;
  }
  // The upper end is exclusive, so this draws 1, 2 or 3.
  const auto category = static_cast<MasterEnum::MapCategory>(eng::Random::Range(1, 4));
  int32_t slot = eng::Random::Range(0, count);
  // Steps to the next slot, wrapping round, so the map does not overwrite the present: with three
  // slots and the present in slot 2, the map goes to slot 0. This needs at least two slots, which
  // the caller sees to.
  if (slot == presentSlot) slot = (presentSlot + 1) % count;
  result.mapData = Utility::CreateMapData(category, static_cast<MapLevel>(level));
  result.items[static_cast<size_t>(slot)] =
      static_cast<MasterEnum::Item>(Utility::MakeMapItemID(category, static_cast<MapLevel>(level)));
  // The slot holds only an item id for the map's category and level; this index ties it to the map
  // in `mapData`.
  result.mapDataIndexInItems = slot;
  eng::Log::Info("Map in slot " + std::to_string(slot) + ": " + result.mapData->ToString());
  return slot;
}

void DrawOtherItems(ADVResult& result, const ADVData::IADVMasterWrapper& source, int32_t presentSlot, int32_t mapSlot) {
  for (size_t slot = 0; slot < result.items.size(); ++slot) {
    if (static_cast<int32_t>(slot) == presentSlot || static_cast<int32_t>(slot) == mapSlot) continue;
    // The ratio table and the id table are parallel, so the index found in one selects from the
    // other. A draw that matches no ratio leaves the slot with its empty item.
    const int32_t index = WalkRates(source.itemRatioTable(), eng::Random::Range(0, source.itemTotalRate()));
    if (index < 0) continue;
    result.items[slot] = source.itemIDTable()[static_cast<size_t>(index)];
    eng::Log::Info("Item in slot " + std::to_string(slot) + ": " +
                   std::to_string(static_cast<int32_t>(result.items[slot])));
  }
}

// Up to `tries` parts in random order; a part is skipped when the dragon or an earlier choice already
// has its kind at that level or higher.
template <class Id, class PartRow, class SkillRow, class HeldLevel, class SkillOf,
          class PartId = std::remove_cvref_t<decltype(std::declval<const PartRow&>().id())>>
std::vector<Id> ChooseMapSkills(const MapData& map, int32_t tries, HeldLevel heldLevel, SkillOf skillOf,
                                const char* cannotLearn) {
  // Decided once, before any part is looked at, so one or two skills are the goal however many
  // parts turn out to be unusable.
  const int32_t wanted = Utility::RandomRateCheck(VarietyParam::instance().MapDoubleLearningRate) ? 2 : 1;
  std::vector<int32_t> remaining;
  for (int32_t i = 0; i < tries; ++i) remaining.push_back(i);
  std::vector<Id> chosen;
  std::vector<const SkillRow*> chosenRows;
  while (!remaining.empty()) {
    // Draws without putting back: from {0, 1, 2, 3}, position 2 takes part 2 and leaves {0, 1, 3},
    // where position 2 now means part 3. Each part is tried at most once, so the loop ends.
    const int32_t pos = eng::Random::Range(0, static_cast<int32_t>(remaining.size()));
    const auto part = static_cast<size_t>(remaining[static_cast<size_t>(pos)]);
    remaining.erase(remaining.begin() + pos);
    // A map with fewer ids than `tries`, or an id without a master row, yields a null skill, which
    // counts as taken below.
    const PartRow* partRow =
        part < map.masterIDs.size() ? PartRow::Select(static_cast<PartId>(map.masterIDs[part])) : nullptr;
    const SkillRow* skill = partRow ? SkillRow::Select(skillOf(*partRow)) : nullptr;
    // The order of the draws matters: a level 3 chosen first blocks a level 2 of its kind, while a
    // level 2 chosen first still lets the level 3 in.
    const bool taken = skill == nullptr || heldLevel(*skill) >= skill->level() ||
                       std::any_of(chosenRows.begin(), chosenRows.end(), [skill](const SkillRow* c) {
                         return c->kind() == skill->kind() && c->level() >= skill->level();
                       });
    if (taken) {
      eng::Log::Info(cannotLearn);
      continue;
    }
    chosen.push_back(skill->id());
    chosenRows.push_back(skill);
    // Skipped parts do not count, so the search goes on until enough skills are chosen or the
    // parts run out. The list can come back shorter than wanted, even empty.
    if (static_cast<int32_t>(chosen.size()) >= wanted) break;
  }
  return chosen;
}

void DetermineCaveMap(ADVResult& result, const MapData& map) {
  // The ids are read by position: 0 is the cave row with the level-up rates, 1 the status row, 2
  // and 3 the two item rows. Any other length leaves the result without growth or items.
  if (map.masterIDs.size() != 4) {
    eng::Log::Error("Unexpected masterID length for Cave: " + map.ToString());
    return;
  }
  const MasterData::MapCave* cave = MasterData::MapCave::Select(static_cast<MasterEnum::MapCave>(map.masterIDs[0]));
  LevelUpSpecial(result, cave ? cave->SPLvUpRate() : 0);
  LevelUpAbility(result, cave ? cave->ABILvUpRate() : 0);
  const MasterData::MapStatus* status =
      MasterData::MapStatus::Select(static_cast<MasterEnum::MapStatus>(map.masterIDs[1]));
  // Without a status row all rates are 0, so the growth is just the breeder's skill values.
  GrowStatus(result, status ? status->growRates() : std::array<float, 6>{});
  result.items.assign(4, MasterEnum::Item{});
  for (auto& item : result.items) {
    // Every slot chooses afresh between the two item rows, so all four may hold the same item.
    const int16_t id = map.masterIDs[static_cast<size_t>(2 + eng::Random::Range(0, 2))];
    const MasterData::MapItem* row = MasterData::MapItem::Select(static_cast<MasterEnum::MapItem>(id));
    item = row ? row->item() : MasterEnum::Item{};
  }
  result.loseItemIndex = eng::Random::Range(0, 4);
}

}  // namespace

// Zeros when there is no game or breeder, so callers can add the values without a check. The order
// of `kinds` must match the dragon's growth values and the course rates, since GrowStatus pairs
// them by index.
std::array<int32_t, 6> ADVData::BSkillGrowValues() {
  using K = MasterEnum::BSkillKind;
  const auto game = GameData::current();
  const BreederData* breeder = game ? game->breederData.get() : nullptr;
  std::array<int32_t, 6> values{};
  if (breeder == nullptr) return values;
  const K kinds[] = {K::BSkillKind_HPUp,  K::BSkillKind_POWUp, K::BSkillKind_HITUp,
                     K::BSkillKind_DEFUp, K::BSkillKind_AVOUp, K::BSkillKind_SPDUp};
  for (size_t i = 0; i < values.size(); ++i) values[i] = breeder->GetSkillEffValue(kinds[i]);
  return values;
}

// Drops the old result first, so a destination that is not finished ends up with none. A copied
// map decides the kind of draw; otherwise the course id does. A finished destination gets a result
// marked initialized even if its course or map was unusable and the result is empty.
void ADVData::DetermineResult(Destination& dest) {
  dest.result = nullptr;
  if (dest.status != DestStatus::Finish) return;
  auto result = dest.mapDataCopy ? DetermineResultByMap(*dest.mapDataCopy) : DetermineResultGeneral(dest.advID);
  AchievementUtil::AddProgress(MasterEnum::AchievementKind::ADVClear, 1);
  result->initialize = true;
  dest.result = result;
  // Comes last, so that the save follows the result, the achievement progress and the present
  // counter.
  GameData::Save();
}

// Fills one result in a fixed order: growth, skills, number of items, present, map, then the
// remaining items. Later steps read what earlier ones stored, and all share one generator, so
// moving a step changes the outcome of those after it. An unknown course returns an empty result
// before any draw and leaves the present counter alone.
std::shared_ptr<ADVResult> ADVData::DetermineResultGeneral(MasterEnum::ADV advID) {
  auto result = std::make_shared<ADVResult>();
  const MasterData::ADV* row = MasterData::ADV::Select(advID);
  if (row == nullptr) {
    eng::Log::Error("DetermineResultGeneral: no course " + std::to_string(static_cast<int32_t>(advID)));
    return result;
  }
  eng::Log::Info("======== Begin | Determine Adventure Result ========");
  GrowStatus(*result, row->AdjustRates());
  LevelUpSpecial(*result, row->SPLvUpRate());
  LearnSpecial(*result, row->SPLeanRate());
  LevelUpAbility(*result, row->ABILvUpRate());
  LearnAbility(*result, row->ABILeanRate());

  // A rare cave takes its item and map rates from a source chosen by the course level instead of
  // from the course row. Growth and skill rates still come from the row.
  const bool rareCave = AppConst::IsRareADVDestCave(row->location());
  std::unique_ptr<IADVMasterWrapper> source;
  if (rareCave)
    source = std::make_unique<RareADVCaveMasterWrapper>(row->level());
  else
    source = std::make_unique<GeneralADVMasterWrapper>(*row);

  const int32_t count = DrawItemCount(*source);
  result->items.assign(static_cast<size_t>(count), MasterEnum::Item{});
  const MasterData::ADVLocation* location = MasterData::ADVLocation::Select(row->location());
  const bool rareLocation = location != nullptr && location->rareLocation();
  // Rare locations give no present, yet they count as a clear without one and so lengthen the run
  // that DrawPresent looks up.
  const int32_t presentSlot = rareLocation ? -1 : DrawPresent(*result);
  int32_t mapSlot = -1;
  // When the only slot holds the present, DrawMap's step to the next slot would come back to it
  // and replace the present, so no map is drawn.
  if (!(count == 1 && presentSlot >= 0)) mapSlot = DrawMap(*result, *source, presentSlot);
  // Runs after the present and the map, because it fills just the slots those two did not claim.
  DrawOtherItems(*result, *source, presentSlot, mapSlot);
  if (rareCave) result->loseItemIndex = eng::Random::Range(0, count);
  CountClearForPresent(presentSlot >= 0);
  eng::Log::Info("======== Finish | Determine Adventure Result ========");
  return result;
}

// The category decides what the map gives: abilities from up to four parts, specials from up to
// three, or the growth, level-ups and items of a cave. An unexpected category is logged and gives
// an empty result.
std::shared_ptr<ADVResult> ADVData::DetermineResultByMap(const MapData& mapData) {
  auto result = std::make_shared<ADVResult>();
  eng::Log::Info("======== Begin | Determine Adventure Result (Map) ========");
  const DragonData* dragon = CurrentDragon();
  switch (mapData.category) {
    case MasterEnum::MapCategory::Ability:
      result->learningAbilities = ChooseMapSkills<MasterEnum::Ability, MasterData::MapAbility, MasterData::Ability>(
          mapData, 4,
          [dragon](const MasterData::Ability& a) {
            // An ability map draws no level-up, so a default id is passed in its place. Without a
            // dragon the held level is 0, and every skill of level 1 or more stays open.
            return dragon ? HeldAbilityLevel(*dragon, a.kind(), MasterEnum::Ability{}) : 0;
          },
          [](const MasterData::MapAbility& part) { return part.ability(); }, "This ability can't learn");
      break;
    case MasterEnum::MapCategory::Special:
      result->learningSpecials = ChooseMapSkills<MasterEnum::Special, MasterData::MapSpecial, MasterData::Special>(
          mapData, 3,
          [dragon](const MasterData::Special& s) {
            return dragon ? HeldSpecialLevel(*dragon, s.kind(), MasterEnum::Special{}) : 0;
          },
          [](const MasterData::MapSpecial& part) { return part.special(); }, "This special can't learn");
      break;
    case MasterEnum::MapCategory::Cave: DetermineCaveMap(*result, mapData); break;
    default:
      eng::Log::Error("DetermineResultByMap: unexpected map category " +
                      std::to_string(static_cast<int32_t>(mapData.category)));
      break;
  }
  // Maps have no present draw, but clearing one still moves the next ordinary course further along
  // the present rate table.
  CountClearForPresent(false);
  eng::Log::Info("======== Finish | Determine Adventure Result (Map) ========");
  return result;
}
