#pragma once
// What the widgets play their sounds through. The shell's sound manager is the player; it installs
// itself while it lives, so the widgets need not know it.
#include "engine/core/Slot.h"
#include "foundation/MasterEnum/SoundEffect.h"

class SoundEffectPlayer {
 public:
  // Through the installed player; nothing while none is installed.
  static void Play(MasterEnum::SoundEffect id);

  virtual void PlaySE(MasterEnum::SoundEffect id) = 0;

  static eng::Slot<SoundEffectPlayer>& slot();

 protected:
  ~SoundEffectPlayer() = default;
  // The first player installed stays until it is removed.
  void InstallPlayer();
  void RemovePlayer();
};
