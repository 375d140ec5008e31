#pragma once
// The event contexts' screen in the game: the shared dialog and pickers, the item-got window, the
// navigator message and the garden's growth panels.
#include "story/IEventStage.h"

class EventStage final : public IEventStage {
 public:
  eng::Routine CoOpenYesNo(std::string message, bool& yes) override;
  eng::Routine CoOpenYes(std::string message) override;
  eng::Routine CoChooseDragon(std::shared_ptr<PvPMember::DragonInfo>& chosen) override;
  eng::Routine CoChooseDropRod(std::vector<std::shared_ptr<Inventory::Rod>> list, int32_t& index) override;
  eng::Routine CoGetEventRewardItem(const MasterData::Event& mstEvent, int32_t group) override;
  eng::Routine CoOpenRodGet(const MasterData::Rod& mstRod) override;
  void PlaySE(MasterEnum::SoundEffect id) override;
  void SetInfoMessage(std::string text) override;

  eng::Routine CoStatusGrowUP(std::array<int32_t, 6> changes) override;
  eng::Routine CoAbilityLevelUP(std::vector<const MasterData::Ability*> list) override;
  eng::Routine CoSpecialLevelUP(std::vector<const MasterData::Special*> list) override;
  eng::Routine CoPlayTurnAddEffect() override;
  eng::Routine CoTurnAddAnimation(int32_t turns) override;
};
