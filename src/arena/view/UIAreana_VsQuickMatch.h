/*
 * Declares a screen layer that holds its three sub-windows by value and drives them through the
 * shared Window interface, whose CoOpen is a coroutine. The click handlers defined inline here
 * close nothing themselves: they store a result or set a flag that stays in the window for a
 * coroutine to read. The current window is tracked as an index into an array of base pointers, so
 * code that needs a concrete window goes through a checked cast.
 */
#pragma once
// The quick match's choice of opponent: anyone, a user id typed in, or one of the recent opponents.
// A chosen id becomes the visit's target and the matching screen follows; closing a sub-window goes
// back to the choice, closing the choice goes back to the team screen.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "engine/sys/DateTime.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class InputField;
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class UIAnimator;

namespace Areana {

class UIAreana_VsQuickMatch : public UILayer {
 public:
  // The values are positions in _windows: Select is 0 for &_select, Input 1 for &_input, History 2
  // for &_history. MaxNum equals the array's size and is no window, so a new window needs a change
  // in both places.
  enum class MoverIndex : int32_t { Select = 0, Input = 1, History = 2, MaxNum = 3 };

  class Window {
   public:
    virtual ~Window() = default;
    // Opens the window, waits for the player and closes it.
    virtual eng::Routine CoOpen() = 0;
    virtual void OnClickClose() = 0;
    void SetActive(bool active);

   protected:
    eng::GameObject* _node = nullptr;
    UIAnimator* _uiAnimator = nullptr;
  };

  class SelectWindow final : public Window {
   public:
    enum class Result : int32_t { None = 0, Random = 1, Input = 2, History = 3, Close = 4 };
    void Initialize(eng::Transform* node);
    eng::Routine CoOpen() override;
    void OnClickClose() override { _result = Result::Close; }
    void OnClickRandom() { _result = Result::Random; }
    void OnClickInput() { _result = Result::Input; }
    void OnClickHistory() { _result = Result::History; }
    Result result() const { return _result; }

   private:
    Result _result = Result::None;
  };

  class InputWindow final : public Window {
   public:
    void Initialize(eng::Transform* node);
    eng::Routine CoOpen() override;
    // Confirming leaves _userId alone, so the id must have been stored before this runs.
    void OnClickNext() { _close = true; }
    void OnClickClose() override;
    void OnEndEdit(const std::string& text);
    int32_t userId() const { return _userId; }

   private:
    int32_t _userId = 0;
    bool _close = false;
    eng::InputField* _inputField = nullptr;
    ButtonProxy _decideButton;
  };

  class HistoryWindow final : public Window {
   public:
    class UIItem {
     public:
      void Initialize(eng::Transform* node, std::function<void()> onClick);
      void SetCursor(bool shown);
      void SetActive(bool active);
      int32_t userId() const { return _userId; }
      void userId(int32_t id);
      void date(const eng::sys::DateTime& when);

     private:
      eng::GameObject* _root = nullptr;
      eng::GameObject* _cursor = nullptr;
      eng::Text* _id = nullptr;
      eng::Text* _date = nullptr;
      int32_t _userId = 0;
    };

    void Initialize(eng::Transform* node);
    eng::Routine CoOpen() override;
    void OnClickItem(UIItem* item);
    void OnClickDecide() { _close = true; }
    void OnClickClose() override;
    int32_t userId() const { return _userId; }
    const std::vector<std::unique_ptr<UIItem>>& items() const { return _uiItems; }

   private:
    float _itemHeight = 0.f;
    int32_t _userId = 0;
    bool _close = false;
    ButtonProxy _decideButton;
    eng::RectTransform* _contentsRoot = nullptr;
    // The rows sit behind unique_ptr so that a UIItem pointer handed to OnClickItem stays valid
    // when the vector grows.
    std::vector<std::unique_ptr<UIItem>> _uiItems;
  };

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  bool OnPushBackKey() override;
  void OnClickClose();

  Window* currentWindow() const;
  // A dynamic_cast of null gives null, so this throws both when no window is current and when the
  // current one has another type. With _input current, asking for HistoryWindow throws.
  template <class T>
  T& GetCurrentWindow() const {
    auto* window = dynamic_cast<T*>(currentWindow());
    if (window == nullptr) throw std::logic_error("the open quick-match window is of another type");
    return *window;
  }

 private:
  eng::Routine CoOpen();
  eng::Routine CoOpenWindow(MoverIndex index);

  SelectWindow _select;
  InputWindow _input;
  HistoryWindow _history;
  // Holds the addresses of this object's own members, so the layer must stay where it was built; a
  // moved array would still point at the old windows.
  std::array<Window*, 3> _windows{&_select, &_input, &_history};
  // An index into _windows, 0 to 2; -1 matches no window and must not be used as an index.
  int32_t _current = -1;
};

}  // namespace Areana
