/*
 * The function-local static is created on first use, whatever order static initialisers run in.
 */
#include "app/IAchievementScreen.h"

eng::Slot<const IAchievementScreen::Maker>& IAchievementScreen::Maker::slot() {
  static eng::Slot<const Maker> slot;
  return slot;
}
