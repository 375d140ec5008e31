/*
 * Routes sound requests from anywhere to the one installed player; a second player's InstallPlayer
 * has no effect while the slot is taken.
 */
#include "foundation/SoundEffectPlayer.h"

eng::Slot<SoundEffectPlayer>& SoundEffectPlayer::slot() {
  static eng::Slot<SoundEffectPlayer> slot;
  return slot;
}

void SoundEffectPlayer::Play(MasterEnum::SoundEffect id) {
  if (SoundEffectPlayer* player = slot().current()) player->PlaySE(id);
}

void SoundEffectPlayer::InstallPlayer() {
  if (slot().current() == nullptr) slot().Install(this);
}

void SoundEffectPlayer::RemovePlayer() {
  slot().Uninstall(this);
}
