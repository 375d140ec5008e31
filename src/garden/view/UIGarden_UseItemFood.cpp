/*
 * Runs one feeding as a single coroutine: OnOpen starts CoUpdate, which takes the item and amount
 * from the static startParam, so that record must be filled before the layer opens. The effects
 * are separate blocks that run in a fixed order, and one food can pass through several of them.
 * Each block sets a shared consume flag when its effect took place, and that flag alone decides
 * about payment at the end. Status growth and level-ups are handed to the panels of GrowUPUIRoot,
 * while contract turns and the skill reset are applied here.
 */
#include "garden/view/UIGarden_UseItemFood.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "app/FooterUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Waits.h"
#include "engine/random/Random.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/GardenDragonCtrl.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIGarden_Inventory.h"
#include "garden/view/UIModule_LearningAbility.h"
#include "garden/view/UIModule_LearningSpecial.h"
#include "garden/view/UIModule_StatusGrowUP.h"
#include "masterdata/Ability.h"
#include "masterdata/Item.h"
#include "masterdata/Special.h"
#include "savedata/BreederData.h"
#include "savedata/DragonData.h"
#include "savedata/FoodConsumeData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "ui/WaitForClickButton.h"

namespace Garden {

namespace {
// Shared by abilities and specials; a skill at this level is no candidate for a level-up.
constexpr int32_t kSkillLevelMax = 3;

// The next level of each held ability below the top level, in slot order.
std::vector<const MasterData::Ability*> AbilityCandidates(const DragonData& dragon) {
  std::vector<const MasterData::Ability*> rows;
  for (const auto& slot : dragon.abilities) {
    // A slot with the default ID counts as empty even when it carries a row.
    const MasterData::Ability* held = slot && slot->ID() != MasterEnum::Ability{} ? slot->data : nullptr;
    if (held == nullptr || held->level() == kSkillLevelMax) continue;
    // A next level without a master row is left out instead of being stored as null, so callers
    // may dereference each entry. Held levels 1, 3 and 2 give the rows for levels 2 and 3, in that
    // order.
    if (const auto* next = MasterData::Ability::Select(held->kind(), std::min(held->level() + 1, kSkillLevelMax))) {
      rows.push_back(next);
    }
  }
  return rows;
}

std::vector<const MasterData::Special*> SpecialCandidates(const DragonData& dragon) {
  std::vector<const MasterData::Special*> rows;
  // A dragon without a specials record gives an empty list, which CoUpdate answers with the
  // refusal message.
  if (dragon.specials == nullptr) return rows;
  for (int32_t slot = 0; slot < DragonData::Specials::SlotNum; ++slot) {
    const MasterData::Special* held = dragon.specials->GetData(slot);
    if (held == nullptr || held->level() == kSkillLevelMax) continue;
    if (const auto* next = MasterData::Special::Select(held->kind(), std::min(held->level() + 1, kSkillLevelMax))) {
      rows.push_back(next);
    }
  }
  return rows;
}

// The list must not be empty, since the index is used unchecked; CoUpdate calls this only after
// its own empty test.
template <class Row>
const Row* PickOne(const std::vector<const Row*>& rows) {
  // The pick follows the stored turn seed, so leaving before the save repeats it.
  if (auto game = GameData::current()) game->ApplyTurnRandomSeed();
  return rows[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(rows.size())))];
}
}  // namespace

void UIGarden_UseItemFood::OnInitialize(eng::GameObject* root) {
  eng::Transform* button = Layout::Require(root->transform(), "Button");
  _nextButton = ButtonProxy(button ? button->gameObject() : nullptr, {}, LTX::Common_Next());
  // The button stays hidden until CoDisplayMessageAndWaitClick shows it for the length of one
  // message.
  _nextButton.SetActive(false);
}

void UIGarden_UseItemFood::OnOpen() {
  // The footer is disabled because CoUpdate stretches over many frames of effects and clicks;
  // OnClose enables it again.
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_None);
  StartCoroutine(CoUpdate());
}

void UIGarden_UseItemFood::OnClose() {
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_All);
  // Undoes the walk that CoPlayUseEffect may have made to the contract spot. The start record is
  // reset last, so a later opening without a new record finds a null item and amount 0 and feeds
  // nothing.
  if (GardenDragonCtrl* dragon = GardenDragonCtrl::instance()) dragon->MoveToCenterPos();
  _nextButton.SetActive(false);
  *startParam = StartParam{};
}

// Plays sound and effect first and then, when asked, walks the dragon to the contract spot, so it
// has arrived before the caller opens a growth panel. A step whose controller is absent is skipped
// without stopping the feeding. The dragon controller is fetched again after each wait instead of
// being kept across it.
eng::Routine UIGarden_UseItemFood::CoPlayUseEffect(MasterEnum::Effect effectID, bool withMoveDragon) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::UseItem);
  EffectManager* effects = EffectManager::instance();
  if (effects != nullptr && GardenDragonCtrl::instance() != nullptr) {
    co_await effects->CoPlay(effectID, GardenDragonCtrl::instance()->GetEffectPlayPos());
  }
  if (!withMoveDragon) co_return;
  co_await eng::WaitForSeconds(0.3f);
  auto* garden = GetParentScene<GardenCtrl>();
  if (GardenDragonCtrl::instance() != nullptr && garden != nullptr && garden->dragonContractStayPos() != nullptr) {
    co_await GardenDragonCtrl::instance()->CoMoveTo(garden->dragonContractStayPos()->position());
  }
}

void UIGarden_UseItemFood::SetInfoMessage(const std::string& msg) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, msg, InfoMessageSpeeker::Nav01);
  }
}

// The text is taken by value so that the coroutine frame owns it for as long as the routine is
// suspended.
eng::Routine UIGarden_UseItemFood::CoDisplayMessageAndWaitClick(std::string msg) {
  _nextButton.SetActive(true);
  SetInfoMessage(msg);
  co_await WaitForClickButton(_nextButton.button(), WaitForClickButton::Priority::SceneUI);
  _nextButton.SetActive(false);
}

eng::Routine UIGarden_UseItemFood::CoUpdate() {
  // The start record is copied into locals before the first wait, because OnClose resets it; the
  // shared pointer likewise keeps the dragon alive across the waits.
  const MasterData::Item* item = startParam->_mstItem;
  const int32_t num = startParam->_num;
  auto game = GameData::current();
  std::shared_ptr<DragonData> dragon = game ? game->currentDragon : nullptr;
  const MasterEnum::Item id = item ? item->id() : MasterEnum::Item{};
  // Nothing is fed unless the whole amount is held: the food is taken all at once or not at all.
  const bool feedable = item != nullptr && num >= 1 && dragon != nullptr && game->inventory != nullptr &&
                        game->inventory->GetItemNum(id) >= num;
  if (feedable) {
    // The six entries must stand in the same order as the base values and StatusMaxValueArray,
    // because the loop below pairs them by index.
    const std::array<int32_t, 6> adds = {item->HPAdd(),  item->POWAdd(), item->HITAdd(),
                                         item->DEFAdd(), item->AVOAdd(), item->SPDAdd()};
    std::array<int32_t, 6> grow{};
    const DragonData::Statuses base = dragon->GetBaseStatusValues();
    bool growAnyParams = false;
    // Growth is refused only when each status the food raises is already at its maximum. With num
    // 3 and adds of 5 HP and 2 POW, grow holds 15 and 6; HP at its maximum and POW below it still
    // let the food be used.
    bool refuseUseFood = true;
    for (size_t i = 0; i < grow.size(); ++i) {
      grow[i] = num * adds[i];
      // A product of zero or less is no growth and cannot lift the refusal, though it stays in
      // grow and reaches the panel.
      if (grow[i] <= 0) continue;
      growAnyParams = true;
      if (refuseUseFood && base[i] < AppConst::StatusMaxValueArray[i]) refuseUseFood = false;
    }
    bool consume = false;

    if (item->turnAdd() > 0) {
      const int32_t addTurn = item->turnAdd() * num;
      // The period before feeding is what counts, so room for a single turn is enough. Two items
      // of 5 turns then pass 10 to the animation and to AddMaxTurn.
      if (dragon->contractPeriod() < AppConst::MaxContractPeriod) {
        co_await CoPlayUseEffect(MasterEnum::Effect::GardenTurnUp, false);
        auto* garden = GetParentScene<GardenCtrl>();
        if (garden != nullptr && GardenDragonCtrl::instance() != nullptr) {
          const eng::Vector3 pos = GardenDragonCtrl::instance()->GetEffectPlayPos();
          co_await garden->CoTurnAddAnimation(addTurn, pos.x, pos.y, pos.z);
        }
        dragon->AddMaxTurn(addTurn);
        consume = true;
      } else {
        co_await CoDisplayMessageAndWaitClick(LTX::Garden_UseItemTurnRefuse());
      }
    }

    if (growAnyParams) {
      if (refuseUseFood) {
        co_await CoDisplayMessageAndWaitClick(LTX::Garden_UseItemFoodRefuse());
      } else {
        co_await CoPlayUseEffect(MasterEnum::Effect::GardenItemUse, true);
        // The panel receives the increments rather than the new totals; this coroutine writes no
        // status value itself.
        if (GrowUPUIRoot* host = GrowUPUIRoot::instance()) co_await host->uiStatus().CoUpdate(grow);
        consume = true;
      }
      if (GrowUPUIRoot* host = GrowUPUIRoot::instance()) host->uiStatus().SetActive(false);
    }

    const MasterEnum::ItemSubCategory sub = item->subCategory();
    // This effect has no refusal case, and the reset follows only after the message has been
    // clicked away.
    if (sub == MasterEnum::ItemSubCategory::SkillResetFood) {
      co_await CoPlayUseEffect(MasterEnum::Effect::GardenItemUse, false);
      co_await CoDisplayMessageAndWaitClick(LTX::Garden_UseItemSkillReset());
      if (game->breederData != nullptr) game->breederData->ResetSkill();
      consume = true;
    }

    if (sub == MasterEnum::ItemSubCategory::ABILvUpFood || sub == MasterEnum::ItemSubCategory::AllABILvUpFood) {
      const std::vector<const MasterData::Ability*> rows = AbilityCandidates(*dragon);
      if (rows.empty()) {
        co_await CoDisplayMessageAndWaitClick(LTX::Garden_UseItemAbiLvUpRefuse());
      } else {
        co_await CoPlayUseEffect(MasterEnum::Effect::GardenItemUse, true);
        if (GrowUPUIRoot* host = GrowUPUIRoot::instance()) {
          // The single food raises one drawn candidate, the other kind the whole list. With held
          // abilities at levels 1, 2 and 3 there are two candidates, so one of them or both go up.
          if (sub == MasterEnum::ItemSubCategory::ABILvUpFood) {
            co_await host->uiAbility().CoUpdateLevelUP(*PickOne(rows));
          } else {
            co_await host->uiAbility().CoUpdateLevelUP(rows);
          }
        }
        if (GrowUPUIRoot* host = GrowUPUIRoot::instance()) host->uiAbility().SetActive(false);
        consume = true;
      }
    }

    if (sub == MasterEnum::ItemSubCategory::SPLvUpFood || sub == MasterEnum::ItemSubCategory::AllSPLvUpFood) {
      // Collected before any effect plays, so a dragon with nothing to raise gets the refusal
      // without sound, effect or walk.
      const std::vector<const MasterData::Special*> rows = SpecialCandidates(*dragon);
      if (rows.empty()) {
        co_await CoDisplayMessageAndWaitClick(LTX::Garden_UseItemSPLvUpRefuse());
      } else {
        co_await CoPlayUseEffect(MasterEnum::Effect::GardenItemUse, true);
        if (GrowUPUIRoot* host = GrowUPUIRoot::instance()) {
          if (sub == MasterEnum::ItemSubCategory::SPLvUpFood) {
            co_await host->uiSpecial().CoUpdateLevelUP(*PickOne(rows));
          } else {
            co_await host->uiSpecial().CoUpdateLevelUP(rows);
          }
        }
        if (GrowUPUIRoot* host = GrowUPUIRoot::instance()) host->uiSpecial().SetActive(false);
        consume = true;
      }
    }

    // A food with both turns and growth is spent even if one of the two was refused. Stock and
    // food counters are changed before the single Save, so one write covers both.
    if (consume) {
      game->inventory->AddItem(id, -num);
      if (game->foodConsumeData != nullptr) game->foodConsumeData->Consume(*item, num);
      GameData::Save();
    }
  }
  *UIGarden_Inventory::startParam =
      UIGarden_Inventory::StartParam{UIGarden_Inventory::TabKind::Food, static_cast<int32_t>(id)};
  // The start record above is written first so that tab and selection are in place when the layer
  // changes. Food that could not be fed also ends here, without a message.
  ChangeUI(GardenCtrl::LayerInventory);
}

}  // namespace Garden
