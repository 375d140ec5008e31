/*
 * Chooses the first scene after boot from the save and a possible link. The checks run from the
 * most to the least restrictive and the first match returns: newer save, first launch, version
 * change, tutorial, link, general launch. A later check may therefore rely on the earlier ones
 * having failed.
 */
#include "story/LaunchRoute.h"

#include "engine/core/Log.h"
#include "foundation/AppConst.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "savedata/GameData.h"

namespace Boot {

namespace {
SceneName TutorialScene(GameData& game) {
  switch (game.storyProgress) {
    case StoryProgress::SelectAdvCourse:
    case StoryProgress::PlayAdv:
    case StoryProgress::GotoAreana:
      return game.advData && game.advData->IsGoingDestination() ? SceneName::ADV : SceneName::World;
    case StoryProgress::SelectEnemy:
    case StoryProgress::PlayBattle: return SceneName::Areana;
    default: return SceneName::Garden;
  }
}

// A link of spaces, tabs or line breaks alone counts as none, like an absent or empty one.
bool Blank(const std::optional<std::string>& url) {
  if (!url) return true;
  for (const char c : *url) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return true;
}
}  // namespace

bool LaunchRoute::IsNewerSave(const GameData& game) {
  return game.releaseVer > AppConst::ReleaseVersion;
}

LaunchRoute LaunchRoute::For(GameData& game, const std::function<std::optional<std::string>()>& fetchOpenURL) {
  LaunchRoute route;
  if (IsNewerSave(game)) {
    eng::Log::Warning("BootScene. The save is of release " + std::to_string(game.releaseVer) +
                      ", later than this build's " + std::to_string(AppConst::ReleaseVersion));
    route.kind = Kind::NewerSave;
    route.scene = SceneName::None;
    return route;
  }
  const bool started = game.systemFlagData &&
                       game.systemFlagData->GetFlag(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit));
  if (!started) {
    eng::Log::Info("BootScene. First launch");
    route.kind = Kind::FirstLaunch;
    route.scene = SceneName::Prologue;
    route.withFadeOut = false;
    return route;
  }
  // Newer saves have already returned, so a difference here means an older one.
  if (game.releaseVer != AppConst::ReleaseVersion) {
    route.kind = Kind::VersionUp;
    route.scene = SceneName::VersionUpGuide;
    route.withFadeOut = false;
    return route;
  }
  if (game.IsInTutorial()) {
    route.kind = Kind::Tutorial;
    route.scene = TutorialScene(game);
    eng::Log::Info(std::string("BootScene. General launch in Tutorial. nextScene:") + SceneNameText(route.scene));
    return route;
  }
  // The link is fetched only at this point, so the earlier routes leave it unfetched. A missing
  // fetch function counts as no link.
  if (auto url = fetchOpenURL ? fetchOpenURL() : std::nullopt; !Blank(url)) {
    eng::Log::Info("BootScene. URLScheme launch");
    route.url = std::move(url);
    if (game.currentDragon) {
      if (!game.advData || !game.advData->goingOn) {
        route.kind = Kind::LinkToWorld;
        route.scene = SceneName::World;
        return route;
      }
      // An adventure under way is not replaced by the world scene; the link is only flagged, and
      // the general launch follows. Without a current dragon the link is kept in the route, but no
      // flag is set.
      route.notifyOpenURL = true;
    }
  }
  eng::Log::Info("BootScene. General launch");
  route.coverScreen = true;
  return route;
}

}  // namespace Boot
