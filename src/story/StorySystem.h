#pragma once
// The story player: plays an episode's script over the current scene, keeps the episode reserved for
// a scene's next start, shows single messages in story style (instant plays) and moves the tutorial
// on when its episodes end. What it shows goes through the installed story stage.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Episode.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/SceneName.h"
#include "foundation/SingletoneBehaviour.h"

namespace MasterData {
class Story;
}  // namespace MasterData
class IStoryStage;

class StorySystem : public SingletoneBehaviour<StorySystem> {
  ENG_COMPONENT(StorySystem)

 public:
  struct EpisodePlayParam {
    EpisodePlayParam() = default;
    EpisodePlayParam(bool sceneReopen, bool screenFade) : withSceneReopen(sceneReopen), withScreenFade(screenFade) {}

    bool withSceneReopen = true;
    bool withScreenFade = true;
    bool withElapseTurn = false;
    int32_t elapseTurnNum = 0;
    bool removeEventChara = true;
    bool cinemaScope = true;

    std::string ToString() const;
  };

  // The episode that the next start of its scene plays.
  class PlayableEpisode {
   public:
    void Set(MasterEnum::Episode episode, SceneName sceneName);
    void Set(MasterEnum::Episode episode, SceneName sceneName, bool elapseTurn, int32_t elapseTurnNum);
    void Clear();

    MasterEnum::Episode episode() const { return _episode; }
    SceneName sceneName() const { return _sceneName; }
    bool elapseTurn() const { return _elapseTurn; }
    int32_t elapseTurnNum() const { return _elapseTurnNum; }
    std::string ToString() const;

   private:
    friend class StorySystem;
    MasterEnum::Episode _episode = MasterEnum::Episode::None;
    SceneName _sceneName = SceneName::None;
    bool _elapseTurn = false;
    int32_t _elapseTurnNum = 0;
  };

  // What an event context hands back from one event-callback row.
  struct EventCallbackContext {
    int32_t jumpSeqNum = -1;
    SceneName changeSceneName = SceneName::None;
    void Clear() {
      jumpSeqNum = -1;
      changeSceneName = SceneName::None;
    }
  };

  static bool CanPlayEpisode(MasterEnum::Episode episode);
  bool TryPlayEpisode(MasterEnum::Episode episode);
  bool TryPlayEpisode(MasterEnum::Episode episode, EpisodePlayParam param);
  // Plays without any check.
  void PlayEpisode(MasterEnum::Episode episode, EpisodePlayParam param);
  // Plays the reservation when it belongs to the current scene.
  bool TryPlayableEpisode();

  void InstantPlay(MasterEnum::Person speaker, std::string message);
  // The two halves of an instant play, for a caller that shows its own messages in between.
  eng::Routine CoInstancePlayBegin();
  eng::Routine CoInstancePlayEnd();

  static void ProgressTutorial(MasterEnum::Episode played);

  void SetupChara(const MasterData::Story& row);
  void UnsetChara(const MasterData::Story& row);
  void RemoveSetChara();

  MasterEnum::Episode playingEpisode() const { return _playingEpisode; }
  bool isPlayingEpisode() const { return _isPlayingEpisode; }
  PlayableEpisode& playableEpisode() { return _playableEpisode; }
  static bool fastForwarding() { return false; }

 private:
  eng::Routine CoUpdateEpisode();
  eng::Routine CoExecute(const MasterData::Story& row, EventCallbackContext& callback, int32_t& jump, bool& exit);
  eng::Routine CoShowMessage(std::string text, MasterEnum::Person speaker);
  eng::Routine CoInstantPlay(MasterEnum::Person speaker, std::string message);

  MasterEnum::Episode _playingEpisode = MasterEnum::Episode::None;
  bool _isPlayingEpisode = false;
  EpisodePlayParam _episodePlayParam;
  PlayableEpisode _playableEpisode;
  std::vector<int32_t> _setupCharaPositionList;
};
