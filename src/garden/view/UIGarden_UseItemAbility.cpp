#include "garden/view/UIGarden_UseItemAbility.h"

#include "app/InfoMessageUICtrl.h"
#include "foundation/LTX.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIModule_LearningAbility.h"
#include "masterdata/Ability.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "ui/WaitForClickButton.h"

namespace Garden {

namespace {
constexpr eng::Color kRefusedColor{1.f, 0.f, 0.f, 1.f};
}

const MasterData::Item* UIGarden_UseItemAbility::book() const {
  return startParam->_mstAbility != nullptr ? startParam->_mstItem : nullptr;
}

const MasterData::Ability* UIGarden_UseItemAbility::Conflict() const {
  auto game = GameData::current();
  const MasterData::Ability* taught = startParam->_mstAbility;
  if (game == nullptr || game->currentDragon == nullptr || taught == nullptr) return nullptr;
  for (const auto& slot : game->currentDragon->abilities) {
    const MasterData::Ability* held = slot != nullptr ? slot->data : nullptr;
    if (held == nullptr || held->kind() != taught->kind()) continue;
    // A lower level of the same kind is no conflict: the book raises it.
    return held->level() >= taught->level() ? held : nullptr;
  }
  return nullptr;
}

bool UIGarden_UseItemAbility::HasConflict() const {
  return Conflict() != nullptr;
}

eng::Routine UIGarden_UseItemAbility::CoShowConflict() {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  const MasterData::Ability* held = Conflict();
  if (host == nullptr || held == nullptr) co_return;
  UIModule_LearningAbility& panel = host->uiAbility();
  co_await panel.CoUpdateShow(*held, kRefusedColor);
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, LTX::Garden_UseItemAbilityRefuse(), InfoMessageSpeeker::Nav01);
  }
  co_await WaitForClickButton(panel.nextButton(), WaitForClickButton::Priority::SceneUI);
}

eng::Routine UIGarden_UseItemAbility::CoLearn() {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  if (host == nullptr || startParam->_mstAbility == nullptr) co_return;
  co_await host->uiAbility().CoUpdateLearning(*startParam->_mstAbility);
}

bool UIGarden_UseItemAbility::learned() const {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  return host != nullptr && host->uiAbility().learningResult() == UIModule_LearningBase::LeanringResult::Learned;
}

void UIGarden_UseItemAbility::HidePanel() {
  if (GrowUPUIRoot* host = GrowUPUIRoot::instance()) host->uiAbility().SetActive(false);
}

}  // namespace Garden
