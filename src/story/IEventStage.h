#pragma once
// What the event contexts ask of the screen: the Yes/No dialog, the pickers, the reward and rod-got
// windows, the navigator message and the garden's growth panels. The story view installs the real
// one; this base shows nothing and answers at once (Yes to a question, Cancel to the dragon picker,
// the new rod to the drop picker), so an event without a screen still runs to its end.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "foundation/MasterEnum/SoundEffect.h"
#include "savedata/Inventory.h"
#include "savedata/PvPMember.h"

namespace MasterData {
class Ability;
class Event;
class Rod;
class Special;
}  // namespace MasterData

class IEventStage {
 public:
  virtual ~IEventStage() = default;

  virtual eng::Routine CoOpenYesNo(std::string message, bool& yes);
  virtual eng::Routine CoOpenYes(std::string message);
  // The dragon picker in its memory-battle mode: the chosen entry, none when cancelled.
  virtual eng::Routine CoChooseDragon(std::shared_ptr<PvPMember::DragonInfo>& chosen);
  // The picker of the rod to give up: an index into the list.
  virtual eng::Routine CoChooseDropRod(std::vector<std::shared_ptr<Inventory::Rod>> list, int32_t& index);
  // Draws, shows and pays one reward of the event's group.
  virtual eng::Routine CoGetEventRewardItem(const MasterData::Event& mstEvent, int32_t group);
  virtual eng::Routine CoOpenRodGet(const MasterData::Rod& mstRod);
  virtual void PlaySE(MasterEnum::SoundEffect /*id*/) {}
  virtual void SetInfoMessage(std::string /*text*/) {}

  // The growth panels: each shows its change, writes it into the current dragon and waits for Next.
  virtual eng::Routine CoStatusGrowUP(std::array<int32_t, 6> changes);
  virtual eng::Routine CoAbilityLevelUP(std::vector<const MasterData::Ability*> list);
  virtual eng::Routine CoSpecialLevelUP(std::vector<const MasterData::Special*> list);
  // The garden's effect over the dragon, then its "+N" turns, before the turns are added.
  virtual eng::Routine CoPlayTurnAddEffect();
  virtual eng::Routine CoTurnAddAnimation(int32_t turns);

  // The screen the contexts ask: the installed one, else this base.
  static eng::Slot<IEventStage>& slot();
};
