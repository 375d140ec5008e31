#pragma once
// What the story player asks of the screen: the fader, the header and footer, the current scene's layers
// and characters, the shared dialogs and the story presentation. The story view installs the real one;
// this base does nothing and ends every wait at once, so an episode without a screen still runs to its
// end and never waits for a window that does not exist.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "engine/math/Color.h"
#include "foundation/MasterEnum/Effect.h"
#include "foundation/MasterEnum/Event.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/MasterEnum/SoundEffect.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/SceneName.h"
#include "foundation/SpriteAnim/AnimationName.h"

namespace MasterData {
class Event;
class Item;
}  // namespace MasterData

class IStoryStage {
 public:
  virtual ~IStoryStage() = default;

  // Fades; a negative duration is the fader's default.
  virtual eng::Routine CoColorOUT(eng::Color color, float duration);
  virtual eng::Routine CoFadeIN(float duration);
  virtual void FadeIN(float /*duration*/) {}

  virtual void OpenHeaderFooter() {}
  virtual void CloseHeaderFooter() {}

  // The current scene: false without a scene controller, and then the calls below do nothing.
  virtual bool HasScene() const { return false; }
  virtual SceneName sceneName() const { return SceneName::None; }
  virtual eng::Routine CoCloseCurrentLayer();
  virtual void RemoveHappenEventChara(MasterEnum::Event /*keep*/) {}
  virtual void SetupChara(int32_t /*position*/, MasterEnum::Person /*person*/, bool /*breeder*/,
                          SpriteAnim::AnimationName /*anim*/, bool /*shadow*/) {}
  virtual void RemoveChara(int32_t /*position*/) {}
  virtual void HideAllCharaExclamation() {}
  virtual void UnhideAllCharaExclamation() {}
  // The scene's start handler with the story player's restart cause.
  virtual void RestartScene() {}
  virtual bool nowChangingScene() const { return false; }
  virtual void ChangeScene(SceneName /*scene*/) {}
  // The turn banner: a new turn seed, the event lottery, the save, then the banner.
  virtual void AppearTurnIndicator(int32_t turns);

  // The story presentation.
  virtual void OpenBlackBand() {}
  virtual void CloseBlackBand(float /*duration*/) {}
  virtual bool blackBandAnimating() const { return false; }
  virtual eng::Routine CoShowEventTitle(const MasterData::Event& row);
  virtual void ShowMessage(const std::string& /*text*/, MasterEnum::Person /*speaker*/) {}
  virtual bool showingMessage() const { return false; }
  virtual void HideMessage() {}
  virtual void OpenPicture(int32_t /*id*/) {}
  // The album's replay: the picture stays until a tap closes it.
  virtual void OpenAlbumPicture(int32_t /*id*/) {}
  virtual void ClosePicture() {}
  virtual bool isPictOpenCompletely() const { return true; }
  virtual bool isPictCloseCompletely() const { return true; }
  // Without a window a tutorial never shown counts as shown at once: its flag is set and the end action runs.
  virtual bool ShowTutorialIfNeverShow(MasterEnum::Tutorial id, std::function<void()> onEnd);
  virtual bool showingTutorial() const { return false; }
  // Shows the tutorial whatever its flag; without a window the end action runs at once.
  virtual void ShowTutorial(MasterEnum::Tutorial /*id*/, std::function<void()> onEnd) {
    if (onEnd) onEnd();
  }

  // Dialogs, rewards, effects and sound.
  virtual eng::Routine CoOpenYes(std::string message);
  virtual eng::Routine CoOpenItemGet(const MasterData::Item& item, int32_t count);
  virtual void PlayEffect(MasterEnum::Effect /*id*/) {}
  virtual void StopEffect(MasterEnum::Effect /*id*/) {}
  virtual void PlaySE(MasterEnum::SoundEffect /*id*/) {}
  virtual void StopSE(MasterEnum::SoundEffect /*id*/) {}

  // The screen the player shows on: the installed one, else this base, which shows nothing.
  static eng::Slot<IStoryStage>& slot();
};
