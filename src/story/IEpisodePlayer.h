#pragma once
// How the events start an episode. The story player fills it; until one is installed an episode
// completes at once (see EventUtility), so every flow that begins one also ends.
#include "foundation/MasterEnum/Episode.h"

class IEpisodePlayer {
 public:
  virtual ~IEpisodePlayer() = default;
  // False when the episode cannot start (already played, its previous episode missing).
  virtual bool TryPlayEpisode(MasterEnum::Episode episode) = 0;
};
