/*
 * Links the IStoryStage interface with the UI of the running game. StoryUICtrl makes one stage in
 * OnCreated, passes itself in and installs the stage in the interface's slot, then takes it out
 * again in OnRemoved. The stage's only state is the pointer to that control, so whatever outlasts
 * a call is kept by the control or the shell. Methods that return a routine are meant to be
 * awaited; for bands, messages, pictures and tutorials, the bool queries tell how far a started
 * request has got.
 */
#pragma once
// The story player's screen in the game: the shell's fader, header, footer, scene and shared dialogs,
// and the story presentation of the common UI.
#include "story/IStoryStage.h"

// Declared only, since a pointer is all this header needs; the source file includes the full type.
class StoryUICtrl;

class StoryStage final : public IStoryStage {
 public:
  explicit StoryStage(StoryUICtrl* ui) : _ui(ui) {}

  eng::Routine CoColorOUT(eng::Color color, float duration) override;
  eng::Routine CoFadeIN(float duration) override;
  void FadeIN(float duration) override;
  void OpenHeaderFooter() override;
  void CloseHeaderFooter() override;

  bool HasScene() const override;
  SceneName sceneName() const override;
  eng::Routine CoCloseCurrentLayer() override;
  void RemoveHappenEventChara(MasterEnum::Event keep) override;
  void SetupChara(int32_t position, MasterEnum::Person person, bool breeder, SpriteAnim::AnimationName anim,
                  bool shadow) override;
  void RemoveChara(int32_t position) override;
  void HideAllCharaExclamation() override;
  void UnhideAllCharaExclamation() override;
  void RestartScene() override;
  bool nowChangingScene() const override;
  void ChangeScene(SceneName scene) override;
  void AppearTurnIndicator(int32_t turns) override;

  void OpenBlackBand() override;
  void CloseBlackBand(float duration) override;
  bool blackBandAnimating() const override;
  eng::Routine CoShowEventTitle(const MasterData::Event& row) override;
  void ShowMessage(const std::string& text, MasterEnum::Person speaker) override;
  bool showingMessage() const override;
  void HideMessage() override;
  void OpenPicture(int32_t id) override;
  void OpenAlbumPicture(int32_t id) override;
  void ClosePicture() override;
  bool isPictOpenCompletely() const override;
  bool isPictCloseCompletely() const override;
  bool ShowTutorialIfNeverShow(MasterEnum::Tutorial id, std::function<void()> onEnd) override;
  bool showingTutorial() const override;
  void ShowTutorial(MasterEnum::Tutorial id, std::function<void()> onEnd) override;

  eng::Routine CoOpenYes(std::string message) override;
  eng::Routine CoOpenItemGet(const MasterData::Item& item, int32_t count) override;
  void PlayEffect(MasterEnum::Effect id) override;
  void StopEffect(MasterEnum::Effect id) override;
  void PlaySE(MasterEnum::SoundEffect id) override;
  void StopSE(MasterEnum::SoundEffect id) override;

 private:
  // Not owned: the control owns this stage and so outlives it. Must not be null, as the calls use
  // it untested.
  StoryUICtrl* _ui;
};
