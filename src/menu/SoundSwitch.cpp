/*
 * Reads and flips the two mute flags in the game data and maps a state to the button's label and
 * sprite.
 */
#include "menu/SoundSwitch.h"

#include "savedata/GameData.h"

namespace MISC {

bool SoundSwitch::Flip(GameData& game, Kind kind) {
  // Bound by reference, so the flip below changes the game data itself and not a copy.
  bool& flag = kind == Kind::BGM ? game.muteBGM : game.muteSE;
  flag = !flag;
  return flag;
}

bool SoundSwitch::IsMuted(const GameData& game, Kind kind) {
  return kind == Kind::BGM ? game.muteBGM : game.muteSE;
}

SoundSwitch::Display SoundSwitch::DisplayOf(Kind kind, bool muted) {
  const std::string name = kind == Kind::BGM ? "BGM" : "SE";
  return {name + (muted ? "\noff" : "\non"), muted ? "icon_pict_book_03" : "icon_pict_book_02"};
}

}  // namespace MISC
