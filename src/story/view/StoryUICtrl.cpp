/*
 * Shows the story's part of the common UI: paged messages, black bands, pictures, the event title
 * and the tutorial window. Most requests start a coroutine and return, and fields such as
 * _showingMessage, _blackBandAnimating and _pictStatus record how far it has got. OnCreated finds
 * and hides the nodes, then puts this object and its two stages into the slots through which other
 * code reaches them; OnRemoved takes them out. Opening and closing a part share their fields, so a
 * new request first stops the tween or coroutine that would work against it.
 */
#include "story/view/StoryUICtrl.h"

#include <utility>
#include <vector>

#include "app/AudioManager.h"
#include "app/IEventStory.h"
#include "app/InfoMessageUICtrl.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Destroy.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/input/Input.h"
#include "engine/sys/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/EventKind.h"
#include "foundation/ResourceLoader.h"
#include "masterdata/Event.h"
#include "savedata/SystemFlagData.h"
#include "story/EventUtility.h"
#include "story/IEventStage.h"
#include "story/StorySystem.h"
#include "story/view/EventStage.h"
#include "story/view/StoryStage.h"
#include "story/view/TutorialCtrl.h"
#include "ui/TapArrow.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"
#include "ui/WaitForClickButton.h"

namespace {

// The most lines one message page takes: nine lines make pages of 4, 4 and 1.
constexpr int kLinesPerPage = 4;
// Used for both the opening tween and the wait beside it, so the animating flag falls as the bands
// arrive.
constexpr float kBandSeconds = 2.f;

// Accepts null, like SetActive below, so a layout that lacks a node loses that piece and the rest
// goes on.
template <class T>
void Enable(T* component, bool on) {
  if (component != nullptr) component->enabled(on);
}

void SetActive(eng::GameObject* node, bool on) {
  if (node != nullptr) node->SetActive(on);
}

// Splits at each line feed and keeps empty lines: "a\n\nb" gives "a", "" and "b". An empty text
// gives one empty line, and a text ending in a line feed gives an empty last one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// True for as long as a finger is down, not only in the frame of the first contact.
bool Touched() {
  return eng::Input::touchCount() > 0;
}

}  // namespace

StoryUICtrl::StoryUICtrl() = default;
StoryUICtrl::~StoryUICtrl() = default;

void StoryUICtrl::Fields(eng::FieldVisitor& f) {
  f("_tapArrowTemplate", _tapArrowTemplate);
}

void StoryUICtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Transform* self = transform();
  if (eng::Transform* pict = Layout::Require(self, "UIRoot/Picture")) {
    _pictRoot = pict->gameObject();
    _pictAnimator = Layout::Require<UIAnimator>(pict, "Mover");
    if (eng::Transform* mover = Layout::Find(pict, "Mover"))
      _pictImage = mover->gameObject()->GetComponentInChildren<eng::Image>(true);
    _pictInputGuard = Layout::Require<eng::RawImage>(pict, "InputGuard");
  }
  if (eng::Transform* band = Layout::Require(self, "UIRoot/BlackBand")) {
    _blackBandRoot = band->gameObject();
    _blackBandTop = Layout::Require<eng::Image>(band, "SA/Top");
    _blackBandBottom = Layout::Require<eng::Image>(band, "SA/Bottom");
    _blackBandTopTrans = Layout::Require<eng::RectTransform>(band, "SA/Top");
    _blackBandBottomTrans = Layout::Require<eng::RectTransform>(band, "SA/Bottom");
  }
  if (eng::Transform* tutorial = Layout::Require(self, "UIRoot/Tutorial"))
    _tutorialModule = std::make_unique<TutorialModule>(this, tutorial);
  if (eng::Transform* title = Layout::Require(self, "UIRoot/EventTitle")) {
    _eventTitleRoot = title->gameObject();
    _eventTitleCanvas = Layout::Require<eng::Canvas>(title, "");
    _eventTitleCanvasGroup = _eventTitleRoot->GetComponentInChildren<eng::CanvasGroup>(true);
    _eventTitleText = Layout::Require<eng::Text>(title, "Root/Text");
  }
  // For the picture and the bands both the components and their roots are switched off, so opening
  // has to switch on both.
  Enable(_pictImage, false);
  Enable(_pictInputGuard, false);
  Enable(_blackBandTop, false);
  Enable(_blackBandBottom, false);
  SetActive(_pictRoot, false);
  SetActive(_blackBandRoot, false);
  if (_tutorialModule) _tutorialModule->SetActive(false);
  SetActive(_eventTitleRoot, false);

  // A second copy of the common UI (dropped again by the scene system) leaves the first one's hooks.
  if (instance() != this) return;
  // The slots get plain pointers while this object owns the stages, so OnRemoved must clear the
  // slots before the members are destroyed.
  _stage = std::make_unique<StoryStage>(this);
  IStoryStage::slot().Install(_stage.get());
  _eventStage = std::make_unique<EventStage>();
  IEventStage::slot().Install(_eventStage.get());
  UIButton::TapArrowMaker::slot().Install(this);
  IEventStory::slot().Install(this);
}

bool StoryUICtrl::isPlayingEpisode() const {
  const StorySystem* story = StorySystem::instance();
  return story != nullptr && story->isPlayingEpisode();
}

void StoryUICtrl::BeginEventStory(int32_t position, MasterEnum::Event id, MasterEnum::Episode episode,
                                  std::shared_ptr<EventData::HappenEvent> happen) {
  EventUtility::BeginEventStory(position, id, episode, std::move(happen));
}

bool StoryUICtrl::fastForwarding() const {
  return StorySystem::fastForwarding();
}

void StoryUICtrl::OnRemoved() {
  // A second copy of the common UI never made a stage, so it fails this test and leaves the first
  // copy's hooks in place.
  if (_stage && IStoryStage::slot().current() == _stage.get()) {
    IStoryStage::slot().Uninstall(_stage.get());
    IEventStage::slot().Install(nullptr);
    UIButton::TapArrowMaker::slot().Uninstall(this);
    IEventStory::slot().Uninstall(this);
  }
  // The object can be removed while a picture is open, and CoClosePicture then no longer runs to
  // unload it.
  if (!_loadedPictPath.empty()) ResourceLoader::Unload(_loadedPictPath);
  SingletoneBehaviour::OnRemoved();
}

// Messages.

void StoryUICtrl::ShowMessage(std::string text, MasterEnum::Person speaker) {
  StartCoroutine(CoShowMessage(std::move(text), speaker));
}

// Gathers lines into a page, shows it when it is full or the text has ended, then waits for the
// window to finish and for the next button. Fast-forwarding ends the button wait by itself, so the
// pages run through without a tap.
eng::Routine StoryUICtrl::CoShowMessage(std::string text, MasterEnum::Person speaker) {
  _showingMessage = true;
  std::string page;
  int lines = 0;
  const std::vector<std::string> all = Lines(text);
  // Goes one step past the last line so that a partly filled page is shown too. Six lines give a
  // page at i = 3 and one of two lines at i = 6. With four lines the page goes out at i = 3, and
  // the extra step finds nothing gathered and adds no empty page.
  for (size_t i = 0; i <= all.size(); ++i) {
    const bool last = i == all.size();
    if (!last) {
      page += all[i] + "\n";
      ++lines;
    }
    if (lines < kLinesPerPage && !(last && lines > 0)) continue;
    InfoMessageUICtrl* info = InfoMessageUICtrl::instance();
    // Without the navigator's window there is nothing to wait for.
    if (info == nullptr) break;
    info->Display(InfoMessageWindowType::Story, page, speaker);
    page.clear();
    lines = 0;
    while (!info->IsCompletelyDisplayed()) co_await eng::NextFrame();
    if (UIButton* next = info->GetNextButton())
      co_await WaitForClickButton(next, [] { return StorySystem::fastForwarding(); });
  }
  // Reached after the break as well, so the flag does not stay set when there is no window.
  _showingMessage = false;
}

// Black bands.

void StoryUICtrl::SetBandY(float top, float bottom) {
  if (_blackBandTopTrans != nullptr)
    _blackBandTopTrans->anchoredPosition({_blackBandTopTrans->anchoredPosition().x, top});
  if (_blackBandBottomTrans != nullptr)
    _blackBandBottomTrans->anchoredPosition({_blackBandBottomTrans->anchoredPosition().x, bottom});
}

void StoryUICtrl::OpenBlackBand() {
  StartCoroutine(CoOpenBlackBand());
}

eng::Routine StoryUICtrl::CoOpenBlackBand() {
  SetActive(_blackBandRoot, true);
  _blackBandAnimating = true;
  Enable(_blackBandTop, true);
  Enable(_blackBandBottom, true);
  const float height = _blackBandTopTrans != nullptr ? _blackBandTopTrans->rect().height : 0.f;
  // The bands start one height outside their places: with a height of 100, the top runs from 100
  // to 0 and the bottom from -100 to 0. The top band's height serves for both.
  SetBandY(height, -height);
  // A tween still running would go on writing the same positions as the new one.
  _blackBandTween.Kill();
  _blackBandTween = eng::Tween::Value(height, 0.f, kBandSeconds, [this](float y) { SetBandY(y, -y); }).SetTarget(this);
  co_await eng::WaitForSeconds(kBandSeconds);
  _blackBandAnimating = false;
}

void StoryUICtrl::CloseBlackBand(float duration) {
  StartCoroutine(CoCloseBlackBand(duration));
}

eng::Routine StoryUICtrl::CoCloseBlackBand(float duration) {
  _blackBandAnimating = true;
  // A negative duration stands for one second. With 0 the tween is left out and the bands are put
  // away without a wait.
  if (duration < 0.f) duration = 1.f;
  const float height = _blackBandTopTrans != nullptr ? _blackBandTopTrans->rect().height : 0.f;
  _blackBandTween.Kill();
  if (duration > 0.f) {
    // Starts from where the bands are now, so a close during the opening does not jump: at 40 of
    // 100 it runs from 40 to 100.
    const float from = _blackBandTopTrans != nullptr ? _blackBandTopTrans->anchoredPosition().y : 0.f;
    _blackBandTween = eng::Tween::Value(from, height, duration, [this](float y) { SetBandY(y, -y); }).SetTarget(this);
    co_await eng::WaitForSeconds(duration);
  }
  // Sets the end position outright, since with a duration of 0 no tween has moved the bands there.
  SetBandY(height, -height);
  Enable(_blackBandTop, false);
  Enable(_blackBandBottom, false);
  _blackBandAnimating = false;
  SetActive(_blackBandRoot, false);
}

// Pictures.

void StoryUICtrl::OpenPicture(int32_t id, bool forAlbum) {
  SetActive(_pictRoot, true);
  if (_pictInputGuard != nullptr) {
    // Present from the start but invisible; CoOpenPicture raises the alpha once the loading has
    // ended.
    _pictInputGuard->enabled(true);
    _pictInputGuard->SetAlpha(0.f);
  }
  // A close still under way would fade the guard, clear the image and unload the picture under the
  // new one, so its tween and coroutine are stopped first.
  _pictGuardFade.Kill();
  StopCoroutine(_coClosePicture);
  _pictStatus = PictStatus::Opening;
  _coOpenPicture = StartCoroutine(CoOpenPicture(id, forAlbum));
}

eng::Routine StoryUICtrl::CoOpenPicture(int32_t id, bool forAlbum) {
  // The path is still set when the previous picture was not closed to its end. Only one picture is
  // held at a time.
  if (!_loadedPictPath.empty()) ResourceLoader::Unload(_loadedPictPath);
  // The number is padded to two digits: id 7 gives StoryPicture/story_07.
  _loadedPictPath = eng::sys::Format("StoryPicture/story_{0:D2}", id);
  ResourceLoader::Handler request = ResourceLoader::LoadAsync(_loadedPictPath);
  while (!request.isDone()) co_await eng::NextFrame();
  co_await eng::WaitForEndOfFrame();
  const auto* atlas = request.Get<eng::SpriteAtlas>();
  eng::Texture2D* texture = atlas != nullptr ? atlas->texture() : nullptr;
  // A missing picture is only logged. The animation still runs and the status still reaches
  // Opened, so a caller waiting for that goes on.
  if (texture == nullptr) {
    eng::Log::Warning("StoryUICtrl: no story picture " + _loadedPictPath);
  } else if (_pictImage != nullptr) {
    _pictImage->enabled(true);
    const eng::Rect whole{0.f, 0.f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    auto sprite = std::make_unique<eng::Sprite>(_loadedPictPath, whole, eng::Vector2{0.f, 0.f}, 100.f, texture);
    // The image gets the new sprite before the move below frees the old one, so it is not left
    // pointing at a deleted sprite.
    _pictImage->sprite(sprite.get());
    _pictSprite = std::move(sprite);
  }
  if (_pictAnimator != nullptr) _pictAnimator->Open();
  if (_pictInputGuard != nullptr) _pictInputGuard->SetAlpha(1.f);
  while (_pictAnimator != nullptr && _pictAnimator->animating()) co_await eng::NextFrame();
  _pictStatus = PictStatus::Opened;
  if (!forAlbum) co_return;
  while (!Touched()) co_await eng::NextFrame();
  // ClosePicture stops the very coroutine that calls it here, so this has to stay the last step.
  ClosePicture();
}

void StoryUICtrl::ClosePicture() {
  // An opening that is still loading would otherwise go on and show its picture after the close.
  StopCoroutine(_coOpenPicture);
  _pictStatus = PictStatus::Closing;
  _coClosePicture = StartCoroutine(CoClosePicture());
}

eng::Routine StoryUICtrl::CoClosePicture() {
  if (_pictAnimator != nullptr) _pictAnimator->Close();
  // Read after Close has started, so it is the closing animation's length and the guard fades out
  // in step with it. Without an animator it is 0.
  const float fade = _pictAnimator != nullptr ? _pictAnimator->currentAnimationDuration() : 0.f;
  if (_pictInputGuard != nullptr) {
    eng::RawImage* guard = _pictInputGuard;
    _pictGuardFade = eng::Tween::Value(guard->GetAlpha(), 0.f, fade, [guard](float a) { guard->SetAlpha(a); })
                         .SetUpdate(true)
                         .SetTarget(guard);
  }
  while (_pictAnimator != nullptr && _pictAnimator->animating()) co_await eng::NextFrame();
  // The order matters: the image lets go of the sprite, then the sprite is freed, and the resource
  // that holds its texture is unloaded last.
  if (_pictImage != nullptr) {
    _pictImage->enabled(false);
    _pictImage->sprite(nullptr);
  }
  _pictSprite.reset();
  Enable(_pictInputGuard, false);
  if (!_loadedPictPath.empty()) ResourceLoader::Unload(_loadedPictPath);
  // An empty path means that nothing is loaded, so neither the next opening nor OnRemoved unloads
  // this picture a second time.
  _loadedPictPath.clear();
  _pictStatus = PictStatus::Closed;
  SetActive(_pictRoot, false);
}

// The event title.

eng::Routine StoryUICtrl::CoShowEventTitle(const MasterData::Event& row) {
  SetActive(_eventTitleRoot, true);
  // Main-story events have a title format of their own; every other kind shares the second one.
  const std::string& format =
      row.kind() == MasterEnum::EventKind::EventKind_MainStory ? LTX::Event_TitleMain() : LTX::Event_TitleSub();
  co_await CoShowEventTitle(eng::sys::Format(format, row.name().ToString()));
  SetActive(_eventTitleRoot, false);
}

eng::Routine StoryUICtrl::CoShowEventTitle(std::string title) {
  co_await eng::WaitForEndOfFrame();
  if (_eventTitleCanvas != nullptr) _eventTitleCanvas->gameObject()->SetActive(true);
  if (_eventTitleText != nullptr) _eventTitleText->text(title);
  eng::CanvasGroup* group = _eventTitleCanvasGroup;
  // Tolerates a missing group, so the sound and the timing of the title stay the same without it.
  auto setAlpha = [group](float a) {
    if (group != nullptr) group->alpha = a;
  };
  setAlpha(0.f);
  _eventTitleFade = eng::Tween::Value(0.f, 1.f, 1.5f, setAlpha).SetTarget(this);
  // The sound comes 0.9 seconds into the 1.5-second fade-in. The title then stands for 1 second
  // and fades out in 0.5, about 3 seconds in all.
  co_await eng::WaitForSeconds(0.9f);
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::EventTitleAppear);
  co_await _eventTitleFade.WaitForCompletion();
  co_await eng::WaitForSeconds(1.f);
  _eventTitleFade = eng::Tween::Value(1.f, 0.f, 0.5f, setAlpha).SetTarget(this);
  co_await _eventTitleFade.WaitForCompletion();
  if (_eventTitleCanvas != nullptr) _eventTitleCanvas->gameObject()->SetActive(false);
}

// The tutorial window.

bool StoryUICtrl::ShowTutorialIfNeverShow(MasterEnum::Tutorial id, std::function<void()> onEnd) {
  // The flag is set at the end of CoShow, not when the page opens, so a page that never got to its
  // end is offered again.
  if (SystemFlagData::GetTutorialFlag(static_cast<int32_t>(id))) return false;
  ShowTutorial(id, std::move(onEnd));
  return true;
}

void StoryUICtrl::ShowTutorial(MasterEnum::Tutorial id, std::function<void()> onEnd) {
  if (_tutorialModule) {
    _tutorialModule->Show(id, std::move(onEnd));
    return;
  }
  // No window: the page counts as shown.
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(id), true);
  if (onEnd) onEnd();
}

void StoryUICtrl::CloseTutorial() {
  if (_tutorialModule) _tutorialModule->Close();
}

TapArrow* StoryUICtrl::InstantiateTapArrow(UIButton* button) {
  if (_tapArrowTemplate == nullptr || button == nullptr) return nullptr;
  eng::GameObject* arrow = eng::Instantiate(_tapArrowTemplate, button->transform(), false);
  // The copy is switched on explicitly, so the template itself can be kept inactive.
  arrow->SetActive(true);
  return arrow->GetComponent<TapArrow>();
}

// Gives one line of text for each story part now on screen; a closed part adds none.
std::vector<std::string> StoryUICtrl::Describe() const {
  std::vector<std::string> out;
  if (_blackBandRoot != nullptr && _blackBandRoot->activeSelf())
    out.push_back(std::string("story bands: ") + (_blackBandAnimating ? "moving" : "open"));
  // Indexed by the numeric value of PictStatus, so the names must stay in the order of that enum.
  static constexpr const char* kPictStates[] = {"closed", "opening", "open", "closing"};
  if (_pictStatus != PictStatus::Closed)
    out.push_back("story picture: " + (_loadedPictPath.empty() ? std::string("none") : _loadedPictPath) + " (" +
                  kPictStates[static_cast<int>(_pictStatus)] + ")");
  if (_eventTitleCanvas != nullptr && _eventTitleCanvas->gameObject()->activeInHierarchy() &&
      _eventTitleText != nullptr)
    out.push_back("event title: \"" + _eventTitleText->text() + "\"");
  if (const eng::GameObject* page = _tutorialModule ? _tutorialModule->page() : nullptr) {
    std::string line = "tutorial page:";
    for (const eng::Text* text : page->GetComponentsInChildren<eng::Text>()) {
      if (text->enabled() && !text->text().empty()) line += " \"" + text->text() + "\"";
    }
    out.push_back(std::move(line));
  }
  return out;
}

StoryUICtrl::TutorialModule::TutorialModule(StoryUICtrl* owner, eng::Transform* root)
    : _owner(owner), _rootTrans(root), _inputGuard(Layout::Require<eng::RawImage>(root, "InputGuard")) {
  Enable(_inputGuard, false);
}

void StoryUICtrl::TutorialModule::SetActive(bool active) {
  // Used without a test: the owner makes the module only when the root node was found.
  _rootTrans->gameObject()->SetActive(active);
}

void StoryUICtrl::TutorialModule::Show(MasterEnum::Tutorial id, std::function<void()> onEnd) {
  SetActive(true);
  // Reset before CoShow starts, or a Close from an earlier page would end the new page's button
  // wait at once.
  _forceClose = false;
  _endCallback = std::move(onEnd);
  _showing = true;
  // Runs on the owner, because the module is a plain object and no component.
  _owner->StartCoroutine(CoShow(id));
}

void StoryUICtrl::TutorialModule::Close() {
  // Only raises the flag and hides the root. CoShow sees the flag at its button wait, destroys the
  // page and calls the end callback.
  _forceClose = true;
  SetActive(false);
}

eng::Routine StoryUICtrl::TutorialModule::CoShow(MasterEnum::Tutorial id) {
  if (_inputGuard != nullptr) {
    _inputGuard->enabled(true);
    _inputGuard->SetAlpha(1.f);
  }
  // The number is padded to three digits: id 5 gives Tutorial/Tutorial_005.
  const std::string path = eng::sys::Format("Tutorial/Tutorial_{0:D3}", static_cast<int32_t>(id));
  ResourceLoader::Handler request = ResourceLoader::LoadAsync(path);
  while (!request.isDone()) co_await eng::NextFrame();
  const eng::GameObject* templ = request.Get<eng::GameObject>();
  // A page that fails to load still runs through the steps below: it counts as shown, the guard
  // goes off and the callback is called, so the caller is not left waiting.
  if (templ == nullptr) {
    eng::Log::Warning("Tutorial page failed to load: " + request.ToString());
  } else {
    eng::GameObject* page = eng::Instantiate(templ, _rootTrans, false);
    // Kept so that Describe can read the page's texts; reset together with the destroy below.
    _page = eng::Ref<eng::GameObject>(page);
    page->SetActive(true);
    if (auto* ctrl = page->GetComponent<TutorialCtrl>()) ctrl->Initialize();
    UIAnimator* animator = page->GetComponent<UIAnimator>();
    if (animator != nullptr) {
      animator->Open();
      while (animator->animating()) co_await eng::NextFrame();
    }
    InfoMessageUICtrl* info = InfoMessageUICtrl::instance();
    if (info != nullptr) {
      info->Display(InfoMessageWindowType::Tutorial, LTX::TutorialUI_Help(), InfoMessageSpeeker::Nav01);
      if (UIButton* next = info->GetNextButton())
        co_await WaitForClickButton(
            next, [this] { return _forceClose; }, BackKeyObserver::Priority::TutorialWindow);
      InfoMessageUICtrl::Hide();
    }
    // After Close the root is inactive and so is the page under it, so the closing animation is
    // skipped.
    if (animator != nullptr && page->activeInHierarchy()) {
      animator->Close();
      while (animator->animating()) co_await eng::NextFrame();
    }
    eng::Destroy(page);
    _page.reset();
  }
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(id), true);
  ResourceLoader::Unload(path);
  Enable(_inputGuard, false);
  _showing = false;
  SetActive(false);
  // Taken out of the field before the call and called last, because the callback may open the next
  // page: Show then stores its own callback in the field, and nothing here hides that page
  // afterwards.
  if (auto end = std::exchange(_endCallback, nullptr)) end();
}
