/*
 * Hands the requests of an event context to the dialogs, pickers, managers and garden panels of
 * the running game, and lets the caller await the player's answer or the end of an animation.
 * Answers come back through reference parameters, so the caller's variables must outlive the wait.
 * Nothing is kept here: the instances are looked up at each call, and where one is missing the
 * call ends quietly, a picker leaving its neutral answer (no dragon, index 0).
 */
#include "story/view/EventStage.h"

#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ItemGetDialog.h"
#include "app/SceneSystem.h"
#include "app/UIDragonSelect.h"
#include "app/UIDropRodSelect.h"
#include "app/UtilityEventReward.h"
#include "engine/core/Waits.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/GardenDragonCtrl.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIModule_LearningAbility.h"
#include "garden/view/UIModule_LearningSpecial.h"
#include "garden/view/UIModule_StatusGrowUP.h"
#include "ui/DialogWindow.h"

eng::Routine EventStage::CoOpenYesNo(std::string message, bool& yes) {
  co_await DialogWindow::CoOpenYesNo(std::move(message));
  // The result belongs to the shared dialog, not to this call, so it is read right after the wait.
  // Everything but Yes counts as no.
  yes = DialogWindow::result() == DialogWindow::Result::Yes;
}

eng::Routine EventStage::CoOpenYes(std::string message) {
  co_await DialogWindow::CoOpenYes(std::move(message));
}

eng::Routine EventStage::CoChooseDragon(std::shared_ptr<PvPMember::DragonInfo>& chosen) {
  // Cleared before the picker is looked up, so the caller never reads a choice left from before.
  chosen = nullptr;
  UIDragonSelect* picker = UIDragonSelect::instance();
  if (picker == nullptr) co_return;
  picker->Open(UIDragonSelect::Mode::MemoryBattle, nullptr, {});
  while (picker->result() == UIDragonSelect::Result::None) co_await eng::NextFrame();
  if (picker->result() == UIDragonSelect::Result::Decide) chosen = picker->selectedDragon();
}

eng::Routine EventStage::CoChooseDropRod(std::vector<std::shared_ptr<Inventory::Rod>> list, int32_t& index) {
  index = 0;
  UIDropRodSelect* picker = UIDropRodSelect::instance();
  if (picker == nullptr) co_return;
  // The loop ends on Decide alone: the player has to settle on a rod, whereas the dragon picker's
  // loop also ends on a cancel.
  picker->Open(std::move(list));
  while (picker->result() != UIDropRodSelect::Result::Decide) co_await eng::NextFrame();
  index = picker->selectedIndex();
}

eng::Routine EventStage::CoGetEventRewardItem(const MasterData::Event& mstEvent, int32_t group) {
  co_await Utility::CoGetEventRewardItem(&mstEvent, group);
}

eng::Routine EventStage::CoOpenRodGet(const MasterData::Rod& mstRod) {
  co_await ItemGetDialog::CoOpen(&mstRod);
}

void EventStage::PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}

void EventStage::SetInfoMessage(std::string text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav03);
}

eng::Routine EventStage::CoStatusGrowUP(std::array<int32_t, 6> changes) {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  if (host == nullptr) co_return;
  // The panel is hidden only after its update has been awaited. The ability and special panels
  // keep the same order.
  co_await host->uiStatus().CoUpdate(changes);
  host->uiStatus().SetActive(false);
}

eng::Routine EventStage::CoAbilityLevelUP(std::vector<const MasterData::Ability*> list) {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  if (host == nullptr) co_return;
  co_await host->uiAbility().CoUpdateLevelUP(list);
  host->uiAbility().SetActive(false);
}

eng::Routine EventStage::CoSpecialLevelUP(std::vector<const MasterData::Special*> list) {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  if (host == nullptr) co_return;
  co_await host->uiSpecial().CoUpdateLevelUP(list);
  host->uiSpecial().SetActive(false);
}

eng::Routine EventStage::CoPlayTurnAddEffect() {
  Garden::GardenDragonCtrl* dragon = Garden::GardenDragonCtrl::instance();
  EffectManager* effects = EffectManager::instance();
  // The effect is placed at the garden's dragon, so it plays only while the garden is the current
  // scene.
  if (SceneSystem::GetCurrent<Garden::GardenCtrl>() == nullptr || dragon == nullptr || effects == nullptr) co_return;
  co_await effects->CoPlay(MasterEnum::Effect::GardenItemUse, dragon->GetEffectPlayPos());
}

eng::Routine EventStage::CoTurnAddAnimation(int32_t turns) {
  auto* garden = SceneSystem::GetCurrent<Garden::GardenCtrl>();
  Garden::GardenDragonCtrl* dragon = Garden::GardenDragonCtrl::instance();
  if (garden == nullptr || dragon == nullptr) co_return;
  // Taken once before the wait, so the animation gets the place where the dragon was at the call.
  const eng::Vector3 pos = dragon->GetEffectPlayPos();
  co_await garden->CoTurnAddAnimation(turns, pos.x, pos.y, pos.z);
}
