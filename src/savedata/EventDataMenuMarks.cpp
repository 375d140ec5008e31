// The footer's menu marks of waiting events.
#include "foundation/MasterEnum/EventKind.h"
#include "masterdata/Event.h"
#include "savedata/ADVData.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "savedata/IFooterDisplay.h"

void EventData::UpdateHappeningEventMenuExlamation() const {
  IFooterDisplay* footer = IFooterDisplay::slot().current();
  if (footer == nullptr) return;
  // Clearing first lets a mark disappear once its happening is consumed; the loops below set again
  // what is still due. Call this after the lists or their consume flags change.
  footer->SetMenuExclamation(FooterMenu::Garden | FooterMenu::Adventure | FooterMenu::Areana, false);
  for (const auto& happen : happenEventList) {
    if (!happen || happen->consume) continue;
    const MasterData::Event* row = MasterData::Event::Select(happen->id);
    // These kinds are put back by every lottery while episodes remain, so a mark for them would
    // tell the player nothing new.
    if (row == nullptr || row->kind() == MasterEnum::EventKind::EventKind_Daily_Battle ||
        row->kind() == MasterEnum::EventKind::EventKind_TreasureLot) {
      continue;
    }
    if (row->footerMenu() != FooterMenu::_None) footer->SetMenuExclamation(row->footerMenu(), true);
  }
  const auto game = GameData::current();
  const bool adventuring = game && game->advData && game->advData->goingOn;
  if (!adventuring) return;
  // One unconsumed lucky event is enough for the mark.
  for (const auto& lucky : happenLuckyEventList) {
    if (lucky && !lucky->consume) {
      footer->SetMenuExclamation(FooterMenu::Garden, true);
      return;
    }
  }
}
