/*
 * Shows messages in one of four windows, typing the text out character by character. Display hides
 * the other windows and starts the chosen window's CoDisplay, which waits for the end of the
 * frame, activates the window, sets up the speaker and calls StartText; that starts CoAppearText,
 * which polls TypingStep each frame until typing ends. The two coroutine handles, _textAppearing
 * and _contents are the state these steps share, and Hide resets them. The story window replaces
 * both coroutines so that its buttons swap roles while text is typing.
 */
#include "app/InfoMessageUICtrl.h"

#include "app/AudioManager.h"
#include "app/IEventStory.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/anim/Typewriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Language.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Person.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"

namespace {
// Indexed by InfoMessageWindowType: OnCreated casts the position to the type, so the order here
// has to match the enum.
constexpr const char* kWindowNames[] = {"Default", "Battle", "Story", "Tutorial"};

void PlayCharacterSound(char32_t c) {
  // The Japanese full stop and comma appear silently.
  if (c == U'。' || c == U'、') return;
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::Text);
}
}  // namespace

InfoMessageUICtrl::Window::Window(InfoMessageUICtrl* owner, InfoMessageWindowType type, eng::GameObject* root)
    : _type(type), _root(root), _owner(owner) {
  // A window without a root keeps its other pointers null; the methods below test for that instead
  // of assuming a complete layout.
  if (_root == nullptr) return;
  eng::Transform* t = _root->transform();
  _text = Layout::Require<eng::Text>(t, "Text");
  _typewriter = Layout::Require<eng::Typewriter>(t, "Text");
  if (eng::Transform* face = Layout::Find(t, "Face")) {
    _faceRoot = face->gameObject();
    _faceIcon = Layout::Require<eng::Image>(face, "Icon");
  }
  _uiAnimator = _root->GetComponent<UIAnimator>();
  if (_uiAnimator != nullptr) _uiAnimator->Initialize();
  if (eng::Transform* next = Layout::Find(t, "NextButton")) {
    _nextButton = ButtonProxy(next->gameObject(), {}, LTX::Common_OK());
  }
  if (_typewriter != nullptr) _typewriter->onCharacterVisible = &PlayCharacterSound;
}

bool InfoMessageUICtrl::Window::isShown() const {
  return _root != nullptr && _root->activeSelf();
}

void InfoMessageUICtrl::Window::StopRoutines() {
  if (_coUpdateText) _owner->StopCoroutine(_coUpdateText);
  if (_coDisplay) _owner->StopCoroutine(_coDisplay);
  _coUpdateText = {};
  _coDisplay = {};
  // A coroutine stopped in the middle of typing never reaches its own RemoveListener, so the skip
  // listener is taken off the next button here.
  if (UIButton* next = _nextButton.button()) {
    next->onClick().RemoveListener(eng::Delegate<void()>::Bind<&Window::OnSkipAsked>(this));
  }
}

void InfoMessageUICtrl::Window::Display(std::string message, MasterEnum::Person speaker) {
  // An earlier message may still be waiting or typing; it is stopped first so that two routines
  // never drive the same text.
  StopRoutines();
  _coDisplay = _owner->StartCoroutine(CoDisplay(std::move(message), speaker));
}

void InfoMessageUICtrl::Window::Hide() {
  if (_root != nullptr) _root->SetActive(false);
  StopRoutines();
  // Forgetting the text makes the same message type out again after the window was hidden, instead
  // of being taken for a repeat in StartText.
  _contents.clear();
  _textAppearing = false;
}

void InfoMessageUICtrl::Window::SkipType() {
  if (_typewriter != nullptr) _typewriter->SkipTypewriter();
}

// The message is taken by value because the coroutine resumes after the caller has returned, when
// a reference could dangle.
eng::Routine InfoMessageUICtrl::Window::CoDisplay(std::string message, MasterEnum::Person speaker) {
  // Raised before the wait, so the text already counts as appearing while the window is not yet
  // updated.
  _textAppearing = true;
  co_await eng::WaitForEndOfFrame();
  if (_root == nullptr) {
    _textAppearing = false;
    co_return;
  }
  // The opening animation plays only when the window was hidden; a following message in a visible
  // window just changes speaker and text.
  if (_root->activeSelf()) {
    SetupSpeaker(speaker);
  } else {
    _root->SetActive(true);
    SetupSpeaker(speaker);
    if (_uiAnimator != nullptr) _uiAnimator->Open();
  }
  StartText(message, true);
}

void InfoMessageUICtrl::Window::StartText(const std::string& text, bool withRepeatCheck) {
  // Displaying "A" while "A" is already the content completes the typing at once instead of
  // restarting it. Display has stopped the typing coroutine by then, so nothing else would lower
  // _textAppearing. An empty message never counts as a repeat.
  if (withRepeatCheck && !_contents.empty() && _contents == text) {
    SkipType();
    _textAppearing = false;
    return;
  }
  if (_coUpdateText) _owner->StopCoroutine(_coUpdateText);
  _coUpdateText = _owner->StartCoroutine(CoAppearText(text));
}

// One poll of the typing loop, shared by both window kinds. It returns true even on the poll that
// skips, so the caller waits one more frame and leaves the loop once the typewriter reports that
// it has stopped. Without a typewriter the loop ends at once.
bool InfoMessageUICtrl::Window::TypingStep() {
  if (_typewriter == nullptr || !_typewriter->isTyping()) return false;
  const IEventStory* story = IEventStory::slot().current();
  if (_skipAsked || (story != nullptr && story->fastForwarding())) _typewriter->SkipTypewriter();
  return true;
}

eng::Routine InfoMessageUICtrl::Window::CoAppearText(std::string text) {
  _contents = text;
  // Cleared so that a skip asked for during the previous message does not complete this one.
  _skipAsked = false;
  const auto skip = eng::Delegate<void()>::Bind<&Window::OnSkipAsked>(this);
  if (_typewriter != nullptr) _typewriter->ShowText(text, VarietyParam::instance().MessageTextDuration);
  if (UIButton* next = _nextButton.button()) next->onClick().AddListener(skip);
  while (TypingStep()) co_await eng::NextFrame();
  if (UIButton* next = _nextButton.button()) next->onClick().RemoveListener(skip);
  // The routine is about to end, so it drops its own handle; StopRoutines and StartText then have
  // nothing stale to stop.
  _coUpdateText = {};
  _textAppearing = false;
}

void InfoMessageUICtrl::Window::SetupSpeaker(MasterEnum::Person speaker) {
  if (speaker == MasterEnum::Person::None) {
    if (_faceRoot != nullptr) _faceRoot->SetActive(false);
    OnSetupSpeaker(nullptr);
    _currentSpeaker = MasterEnum::Person::None;
    return;
  }
  if (_faceRoot != nullptr) _faceRoot->SetActive(true);
  // The face is shown again above before this early return, because a message without a speaker
  // may have hidden it. The icon and name are left as they were set.
  if (speaker == _currentSpeaker) return;
  const MasterData::Person* person = MasterData::Person::Select(speaker);
  // An unknown person is not fatal: the icon gets a null sprite and OnSetupSpeaker gets null. The
  // speaker is still remembered below, so further messages from the same one do not repeat the
  // warning.
  if (person == nullptr)
    eng::Log::Warning("InfoMessageUICtrl: no person " + std::to_string(static_cast<int32_t>(speaker)));
  if (_faceIcon != nullptr) {
    _faceIcon->enabled(true);
    eng::Sprite* sprite = nullptr;
    if (person != nullptr && !person->speakerIcon().empty()) {
      if (SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(SpriteAtlasID::Speaker)) {
        sprite = atlas->GetSprite(person->speakerIcon());
      }
    }
    _faceIcon->sprite(sprite);
  }
  OnSetupSpeaker(person);
  _currentSpeaker = speaker;
}

void InfoMessageUICtrl::Window::OnSetupSpeaker(const MasterData::Person* /*person*/) {}

InfoMessageUICtrl::StoryWindow::StoryWindow(InfoMessageUICtrl* owner, eng::GameObject* root)
    : Window(owner, InfoMessageWindowType::Story, root) {
  if (_root == nullptr) return;
  if (eng::Transform* invis = Layout::Require(_root->transform(), "InvisButton")) {
    _invisButton = ButtonProxy(invis->gameObject());
    // Stays off until CoAppearText needs it to catch clicks during typing.
    _invisButton.SetActive(false);
  }
  _nameRoot = Layout::RequireNode(_root->transform(), "Name");
  if (_nameRoot != nullptr) _nameText = Layout::RequireInChildren<eng::Text>(_nameRoot->transform(), "Name text");
}

bool InfoMessageUICtrl::StoryWindow::nameShown() const {
  return _nameRoot != nullptr && _nameRoot->activeSelf();
}

const std::string& InfoMessageUICtrl::StoryWindow::name() const {
  static const std::string kNone;
  return _nameText ? _nameText->text() : kNone;
}

// Differs from the base in two ways: the next button is hidden until the text is complete, and no
// repeat check is made, so an identical line is typed out again.
eng::Routine InfoMessageUICtrl::StoryWindow::CoDisplay(std::string message, MasterEnum::Person speaker) {
  _textAppearing = true;
  co_await eng::WaitForEndOfFrame();
  if (_root == nullptr) {
    _textAppearing = false;
    co_return;
  }
  const bool wasHidden = !_root->activeSelf();
  if (wasHidden) _root->SetActive(true);
  _nextButton.SetActive(false);
  SetupSpeaker(speaker);
  if (wasHidden && _uiAnimator != nullptr) _uiAnimator->Open();
  StartText(message, false);
}

void InfoMessageUICtrl::StoryWindow::OnSetupSpeaker(const MasterData::Person* person) {
  if (_nameRoot == nullptr) return;
  // With no person, either because the line has no speaker or the lookup failed, the whole name
  // plate disappears and its old text stays unseen.
  _nameRoot->SetActive(person != nullptr);
  if (person != nullptr && _nameText != nullptr) _nameText->text(person->name().current);
}

eng::Routine InfoMessageUICtrl::StoryWindow::CoAppearText(std::string text) {
  _contents = text;
  _skipAsked = false;
  const auto skip = eng::Delegate<void()>::Bind<&Window::OnSkipAsked>(static_cast<Window*>(this));
  if (_typewriter != nullptr) _typewriter->ShowText(text, VarietyParam::instance().MessageTextDuration);
  // While text is typing, a click on the invisible button asks for a skip; once it is complete,
  // that button goes away and the next button appears. The two are thus not offered together.
  _invisButton.SetActive(true);
  if (UIButton* invis = _invisButton.button()) invis->onClick().AddListener(skip);
  while (TypingStep()) co_await eng::NextFrame();
  if (UIButton* invis = _invisButton.button()) invis->onClick().RemoveListener(skip);
  _invisButton.SetActive(false);
  _nextButton.SetActive(true);
  _coUpdateText = {};
  _textAppearing = false;
}

void InfoMessageUICtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  _canvas = gameObject()->GetComponentInChildren<eng::Canvas>(true);
  // Remembered before SetSortOrder can change it, so SetSortOrderToDefault has a value to restore.
  if (_canvas != nullptr) _defaultSortOrder = _canvas->sortingOrder;
  for (size_t i = 0; i < _windows.size(); ++i) {
    eng::GameObject* root = Layout::RequireNode(transform(), std::string("UIRoot/Canvas/") + kWindowNames[i]);
    if (i == static_cast<size_t>(InfoMessageWindowType::Story)) {
      _windows[i] = std::make_unique<StoryWindow>(this, root);
    } else {
      _windows[i] = std::make_unique<Window>(this, static_cast<InfoMessageWindowType>(i), root);
    }
  }
  // HideAll dereferences every entry, so it can run only after the loop has filled them all.
  HideAll();
}

void InfoMessageUICtrl::Display(InfoMessageWindowType windowType, const std::string& message,
                                MasterEnum::Person speaker) {
  const auto index = static_cast<size_t>(windowType);
  // The cast to an unsigned type turns a negative value into a huge one, so this single test
  // rejects both ends of the range.
  if (index >= _windows.size()) {
    eng::Log::Warning("InfoMessageUICtrl.Display: no window " + std::to_string(static_cast<int32_t>(windowType)));
    return;
  }
  // The others are hidden before the new one starts, which keeps at most one window visible and
  // stops any typing still running in them.
  for (size_t i = 0; i < _windows.size(); ++i) {
    if (i != index) _windows[i]->Hide();
  }
  _currentWindowType = windowType;
  _windows[index]->Display(message, speaker);
}

// Goes through the full Display path with the window and speaker unchanged, so in windows other
// than the story one an identical message only completes the typing.
void InfoMessageUICtrl::UpdateText(const std::string& message) {
  Window* w = currentWindow();
  Display(_currentWindowType, message, w->currentSpeaker());
}

bool InfoMessageUICtrl::IsCompletelyDisplayed() const {
  return currentWindow()->IsCompletelyDisplayed();
}

void InfoMessageUICtrl::SkipType() {
  currentWindow()->SkipType();
}

UIButton* InfoMessageUICtrl::GetNextButton() const {
  return currentWindow()->GetNextButton();
}

void InfoMessageUICtrl::SetSortOrder(int32_t order) {
  if (_canvas != nullptr) _canvas->sortingOrder = order;
}

void InfoMessageUICtrl::SetSortOrderToDefault() {
  SetSortOrder(_defaultSortOrder);
}

void InfoMessageUICtrl::HideAll() {
  for (auto& w : _windows) w->Hide();
}

void InfoMessageUICtrl::Hide() {
  if (InfoMessageUICtrl* self = instance()) self->HideAll();
}
