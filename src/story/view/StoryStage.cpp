/*
 * Turns the story player's requests into calls on the shell and the common UI. Fades, header,
 * footer, dialogs and the turn indicator go to static functions, while characters and layers go to
 * the scene controller that is current at the moment of the call. Bands, titles, messages,
 * pictures and tutorials go to the StoryUICtrl given at construction, which has to be alive.
 * Requests for a scene, effect or sound do nothing when their controller or manager is missing.
 */
#include "story/view/StoryStage.h"

#include "app/AudioManager.h"
#include "app/CharaSetupInfo.h"
#include "app/EffectManager.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ItemGetDialog.h"
#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "app/ScreenFadeSystem.h"
#include "app/TurnIndicatorCtrl.h"
#include "app/UICtrl.h"
#include "story/view/StoryUICtrl.h"
#include "ui/DialogWindow.h"

namespace {

// Looked up at every call instead of being kept, because the story itself can change the scene.
// Null when no scene controller is current, which is what HasScene reports.
SceneCtrl* Scene() {
  return SceneSystem::GetCurrent<SceneCtrl>();
}

}  // namespace

eng::Routine StoryStage::CoColorOUT(eng::Color color, float duration) {
  co_await ScreenFadeSystem::CoColorOUT(color, duration);
}

eng::Routine StoryStage::CoFadeIN(float duration) {
  co_await ScreenFadeSystem::CoFadeIN(duration);
}

void StoryStage::FadeIN(float duration) {
  // Starts the fade and returns; CoFadeIN is the form to await.
  ScreenFadeSystem::IN(duration);
}

void StoryStage::OpenHeaderFooter() {
  HeaderUICtrl::OpenWithAnim();
  FooterUICtrl::OpenWithAnim();
}

void StoryStage::CloseHeaderFooter() {
  HeaderUICtrl::CloseWithAnim();
  FooterUICtrl::CloseWithAnim();
}

bool StoryStage::HasScene() const {
  return Scene() != nullptr;
}

SceneName StoryStage::sceneName() const {
  return SceneSystem::GetCurrentSceneName();
}

eng::Routine StoryStage::CoCloseCurrentLayer() {
  SceneCtrl* scene = Scene();
  // A scene may be there without a UI controller, so both are tested before the wait.
  if (scene == nullptr || scene->uiCtrl() == nullptr) co_return;
  co_await scene->uiCtrl()->CoCloseCurrentLayerWithAnim();
}

void StoryStage::RemoveHappenEventChara(MasterEnum::Event keep) {
  if (SceneCtrl* scene = Scene()) scene->RemoveHappenEventChara(keep);
}

void StoryStage::SetupChara(int32_t position, MasterEnum::Person person, bool breeder, SpriteAnim::AnimationName anim,
                            bool shadow) {
  SceneCtrl* scene = Scene();
  if (scene == nullptr) return;
  // The flag only picks the character type: the breeder has its own, and everyone else is set up
  // as SizeM. The person is passed on in both cases.
  scene->SetupChara(position, CharaSetupInfo(breeder ? CharaType::Breeder : CharaType::SizeM, person, "", anim, shadow,
                                             false, nullptr, false));
}

void StoryStage::RemoveChara(int32_t position) {
  if (SceneCtrl* scene = Scene()) scene->RemoveChara(position);
}

void StoryStage::HideAllCharaExclamation() {
  if (SceneCtrl* scene = Scene()) scene->HideAllCharaExclamation();
}

void StoryStage::UnhideAllCharaExclamation() {
  if (SceneCtrl* scene = Scene()) scene->UnhideAllCharaExclamation();
}

void StoryStage::RestartScene() {
  // Runs the start of the current scene again without a scene change. The cause lets the scene
  // tell this from an ordinary start.
  if (SceneCtrl* scene = Scene()) scene->OnStartScene(SceneCtrl::SceneStartCause::RestartByStorySystem);
}

bool StoryStage::nowChangingScene() const {
  SceneSystem* system = SceneSystem::instance();
  // Without a scene system nothing can be changing, so a caller that polls this does not wait for
  // ever.
  return system != nullptr && system->nowChangingScene();
}

void StoryStage::ChangeScene(SceneName scene) {
  // The second argument asks for the fade-out, as in BootScene, where the route decides it.
  if (SceneSystem* system = SceneSystem::instance()) system->ChangeScene(scene, true);
}

void StoryStage::AppearTurnIndicator(int32_t turns) {
  TurnIndicatorCtrl::Appear(turns, 0.f);
}

void StoryStage::OpenBlackBand() {
  _ui->OpenBlackBand();
}

void StoryStage::CloseBlackBand(float duration) {
  _ui->CloseBlackBand(duration);
}

bool StoryStage::blackBandAnimating() const {
  return _ui->blackBandAnimating();
}

eng::Routine StoryStage::CoShowEventTitle(const MasterData::Event& row) {
  co_await _ui->CoShowEventTitle(row);
}

void StoryStage::ShowMessage(const std::string& text, MasterEnum::Person speaker) {
  _ui->ShowMessage(text, speaker);
}

bool StoryStage::showingMessage() const {
  return _ui->showingMessage();
}

void StoryStage::HideMessage() {
  // Showing goes through _ui, which splits the text into pages, but hiding goes straight to the
  // shared message window.
  InfoMessageUICtrl::Hide();
}

void StoryStage::OpenPicture(int32_t id) {
  // Opened this way, the picture stays until ClosePicture is called.
  _ui->OpenPicture(id, false);
}

void StoryStage::OpenAlbumPicture(int32_t id) {
  // Opened for the album, the picture closes itself at the first touch once it is fully open.
  _ui->OpenPicture(id, true);
}

void StoryStage::ClosePicture() {
  _ui->ClosePicture();
}

bool StoryStage::isPictOpenCompletely() const {
  return _ui->isPictOpenCompletely();
}

bool StoryStage::isPictCloseCompletely() const {
  return _ui->isPictCloseCompletely();
}

bool StoryStage::ShowTutorialIfNeverShow(MasterEnum::Tutorial id, std::function<void()> onEnd) {
  // On false the page was shown before and onEnd is not called, so the caller has to go on by
  // itself.
  return _ui->ShowTutorialIfNeverShow(id, std::move(onEnd));
}

void StoryStage::ShowTutorial(MasterEnum::Tutorial id, std::function<void()> onEnd) {
  _ui->ShowTutorial(id, std::move(onEnd));
}

bool StoryStage::showingTutorial() const {
  return _ui->showingTutorial();
}

eng::Routine StoryStage::CoOpenYes(std::string message) {
  co_await DialogWindow::CoOpenYes(std::move(message));
}

eng::Routine StoryStage::CoOpenItemGet(const MasterData::Item& item, int32_t count) {
  // The routine holds only a reference to the item, so the row must stay alive until the window is
  // closed.
  co_await ItemGetDialog::CoOpen(&item, count);
}

void StoryStage::PlayEffect(MasterEnum::Effect id) {
  if (EffectManager* effects = EffectManager::instance()) effects->Play(id);
}

void StoryStage::StopEffect(MasterEnum::Effect id) {
  if (EffectManager* effects = EffectManager::instance()) effects->Stop(id, true);
}

void StoryStage::PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}

void StoryStage::StopSE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->StopSE(id);
}
