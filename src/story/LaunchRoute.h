#pragma once
// Where a launch goes once the common scenes are loaded, consent is given and the restore offer is over:
// worked out from the saved game and the opening link alone, so each row of the routing can be checked
// without a scene. The boot scene carries the route out.
#include <functional>
#include <optional>
#include <string>

#include "foundation/SceneName.h"

class GameData;

namespace Boot {

struct LaunchRoute {
  enum class Kind {
    FirstLaunch,  // the game was never started here: the prologue
    VersionUp,    // an older release's save: the version-up guide
    NewerSave,    // a later release's save: it is neither migrated down nor written over
    Tutorial,     // the tutorial's scene; the opening link is not read
    LinkToWorld,  // a shared-map link with a dragon and no adventure: the world map takes the link
    General,      // the garden (also with a link kept in the history only or noticed in the garden)
  };

  Kind kind = Kind::General;
  SceneName scene = SceneName::Garden;
  bool withFadeOut = true;
  // The fill-image cover before a general launch's change.
  bool coverScreen = false;
  // The link that opened the application, read only on a normal launch: it goes into the history.
  std::optional<std::string> url;
  // The garden shows the got-map notice (a link came while an adventure is under way).
  bool notifyOpenURL = false;

  // Saved by a later release than this build.
  static bool IsNewerSave(const GameData& game);
  // The route for this save; `fetchOpenURL` is called only when the launch may take a link.
  static LaunchRoute For(GameData& game, const std::function<std::optional<std::string>()>& fetchOpenURL);
};

}  // namespace Boot
