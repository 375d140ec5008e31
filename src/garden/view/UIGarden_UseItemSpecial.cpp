#include "garden/view/UIGarden_UseItemSpecial.h"

#include "app/InfoMessageUICtrl.h"
#include "foundation/LTX.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIModule_LearningSpecial.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "ui/WaitForClickButton.h"

namespace Garden {

namespace {
constexpr eng::Color kRefusedColor{1.f, 0.f, 0.f, 1.f};
}

const MasterData::Item* UIGarden_UseItemSpecial::book() const {
  return startParam->_mstSpecial != nullptr ? startParam->_mstItem : nullptr;
}

const MasterData::Special* UIGarden_UseItemSpecial::Conflict() const {
  auto game = GameData::current();
  const MasterData::Special* taught = startParam->_mstSpecial;
  if (game == nullptr || game->currentDragon == nullptr || taught == nullptr) return nullptr;
  const auto& specials = game->currentDragon->specials;
  for (int32_t i = 0; specials != nullptr && i < specials->Length(); ++i) {
    // An empty slot may still carry a row; it never refuses a book.
    if (specials->Item(i) == MasterEnum::Special{}) continue;
    const MasterData::Special* held = specials->GetData(i);
    if (held == nullptr || held->kind() != taught->kind()) continue;
    return held->level() >= taught->level() ? held : nullptr;
  }
  return nullptr;
}

bool UIGarden_UseItemSpecial::HasConflict() const {
  return Conflict() != nullptr;
}

eng::Routine UIGarden_UseItemSpecial::CoShowConflict() {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  const MasterData::Special* held = Conflict();
  if (host == nullptr || held == nullptr) co_return;
  UIModule_LearningSpecial& panel = host->uiSpecial();
  co_await panel.CoUpdateShow(*held, kRefusedColor);
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, LTX::Garden_UseItemSpecialRefuse(), InfoMessageSpeeker::Nav01);
  }
  co_await WaitForClickButton(panel.nextButton(), WaitForClickButton::Priority::SceneUI);
}

eng::Routine UIGarden_UseItemSpecial::CoLearn() {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  if (host == nullptr || startParam->_mstSpecial == nullptr) co_return;
  co_await host->uiSpecial().CoUpdateLearning(*startParam->_mstSpecial);
}

bool UIGarden_UseItemSpecial::learned() const {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  return host != nullptr && host->uiSpecial().learningResult() == UIModule_LearningBase::LeanringResult::Learned;
}

void UIGarden_UseItemSpecial::HidePanel() {
  if (GrowUPUIRoot* host = GrowUPUIRoot::instance()) host->uiSpecial().SetActive(false);
}

}  // namespace Garden
