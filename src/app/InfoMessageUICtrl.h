#pragma once
// The navigator message of the common UI: four windows (Default, Battle, Story, Tutorial), one shown
// at a time, typing their text with a short sound per character and showing the speaker's face (and
// in the story window the name).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineTask.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/SingletoneBehaviour.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Canvas;
class Image;
class Text;
class Typewriter;
}  // namespace eng
namespace MasterData {
class Person;
}
class UIAnimator;

enum class InfoMessageWindowType : int32_t { Default = 0, Battle = 1, Story = 2, Tutorial = 3, MaxNum = 4 };

// The navigator characters as people.
enum class InfoMessageSpeeker : int32_t { Nav01 = 3, Nav02 = 6, Nav03 = 8, Nav04 = 7, Nav05 = 10, Nav06 = 4 };

class InfoMessageUICtrl : public SingletoneBehaviour<InfoMessageUICtrl> {
  ENG_COMPONENT(InfoMessageUICtrl)

 public:
  class Window {
   public:
    Window(InfoMessageUICtrl* owner, InfoMessageWindowType type, eng::GameObject* root);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Display(std::string message, MasterEnum::Person speaker);
    void Hide();
    void SkipType();
    bool IsCompletelyDisplayed() const { return !_textAppearing; }
    UIButton* GetNextButton() const { return _nextButton.button(); }
    bool isShown() const;
    const std::string& contents() const { return _contents; }
    MasterEnum::Person currentSpeaker() const { return _currentSpeaker; }
    InfoMessageWindowType type() const { return _type; }
    eng::Text* text() const { return _text; }
    // A click of the next (or invisible) button while typing.
    void OnSkipAsked() { _skipAsked = true; }

   protected:
    virtual eng::Routine CoDisplay(std::string message, MasterEnum::Person speaker);
    virtual void OnSetupSpeaker(const MasterData::Person* person);
    virtual eng::Routine CoAppearText(std::string text);

    void SetupSpeaker(MasterEnum::Person speaker);
    void StartText(const std::string& text, bool withRepeatCheck);
    void StopRoutines();
    // Completes the text when a skip was asked; false once typing has ended.
    bool TypingStep();

    InfoMessageWindowType _type;
    eng::GameObject* _root = nullptr;
    eng::GameObject* _faceRoot = nullptr;
    eng::Image* _faceIcon = nullptr;
    eng::Text* _text = nullptr;
    UIAnimator* _uiAnimator = nullptr;
    ButtonProxy _nextButton;
    eng::Typewriter* _typewriter = nullptr;
    std::string _contents;
    bool _textAppearing = false;
    MasterEnum::Person _currentSpeaker = MasterEnum::Person::None;
    eng::Coroutine _coUpdateText;
    eng::Coroutine _coDisplay;
    InfoMessageUICtrl* _owner;
    bool _skipAsked = false;
  };

  class StoryWindow : public Window {
   public:
    StoryWindow(InfoMessageUICtrl* owner, eng::GameObject* root);
    bool nameShown() const;
    const std::string& name() const;

   protected:
    eng::Routine CoDisplay(std::string message, MasterEnum::Person speaker) override;
    void OnSetupSpeaker(const MasterData::Person* person) override;
    eng::Routine CoAppearText(std::string text) override;

   private:
    ButtonProxy _invisButton;
    eng::GameObject* _nameRoot = nullptr;
    eng::Text* _nameText = nullptr;
  };

  void Display(InfoMessageWindowType windowType, const std::string& message, MasterEnum::Person speaker);
  void Display(InfoMessageWindowType windowType, const std::string& message, InfoMessageSpeeker speaker) {
    Display(windowType, message, static_cast<MasterEnum::Person>(speaker));
  }
  void UpdateText(const std::string& message);
  bool IsCompletelyDisplayed() const;
  void SkipType();
  UIButton* GetNextButton() const;
  void SetSortOrder(int32_t order);
  void SetSortOrderToDefault();
  Window* currentWindow() const { return _windows[static_cast<size_t>(_currentWindowType)].get(); }
  Window* window(InfoMessageWindowType type) const { return _windows[static_cast<size_t>(type)].get(); }
  // Hides all four windows of the instance, when there is one.
  static void Hide();

 protected:
  void OnCreated() override;

 private:
  void HideAll();

  eng::Canvas* _canvas = nullptr;
  std::array<std::unique_ptr<Window>, 4> _windows;
  int32_t _defaultSortOrder = 0;
  InfoMessageWindowType _currentWindowType = InfoMessageWindowType::Default;
};
