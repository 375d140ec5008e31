#include "foundation/SoundEffectPlayer.h"

void SoundEffectPlayer::Play(MasterEnum::SoundEffect id) {
  if (SoundEffectPlayer* player = *installed) player->PlaySE(id);
}

void SoundEffectPlayer::InstallPlayer() {
  if (*installed == nullptr) *installed = this;
}

void SoundEffectPlayer::RemovePlayer() {
  if (*installed == this) *installed = nullptr;
}
