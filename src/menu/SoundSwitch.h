#pragma once
// The menu's music and sound-effect switches: a click flips the game record's mute flag (the screen hands
// it to the audio); the button then shows the state. Nothing is saved here: the next save of any subsystem
// carries the flag.
#include <string>

class GameData;

namespace MISC {

struct SoundSwitch {
  enum class Kind { BGM, SE };
  struct Display {
    std::string label;
    std::string spriteName;
  };

  // Flips the flag of the kind; gives the new muted state.
  static bool Flip(GameData& game, Kind kind);
  static bool IsMuted(const GameData& game, Kind kind);
  static Display DisplayOf(Kind kind, bool muted);
};

}  // namespace MISC
