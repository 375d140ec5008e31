#pragma once
// How the events start an episode and the battle shows a tutorial. The story player fills it; until one is installed an
// episode completes at once (see EventUtility), so every flow that begins one also ends.
#include "foundation/MasterEnum/Episode.h"
#include "foundation/MasterEnum/Tutorial.h"

class IEpisodePlayer {
 public:
  virtual ~IEpisodePlayer() = default;
  // False when the episode cannot start (already played, its previous episode missing).
  virtual bool TryPlayEpisode(MasterEnum::Episode episode) = 0;
  // Shows the tutorial unless it was shown before; true when it is now on screen. A player without
  // tutorials shows none.
  virtual bool ShowTutorialIfNeverShow(MasterEnum::Tutorial /*tutorial*/) { return false; }
  virtual bool IsShowingTutorial() const { return false; }
};
