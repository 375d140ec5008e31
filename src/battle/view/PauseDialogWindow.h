/*
 * Declares one reusable dialog driven through static calls: OpenYesNo begins an opening, an answer
 * ends it through a callback, and result() and isOpen() let other code poll instead. The dialog
 * owns its pages and rod windows as members, and they point back to it to reset each other's
 * cursors. Scene nodes are held as raw pointers, while dragons and rods are shared.
 */
#pragma once
// The battle's pause dialog: the two fighters side by side on three pages (statuses, abilities,
// specials) with both breeders' rods, and two answers: Yes goes on, No retires. The back key answers No.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/SideBySide.h"
#include "engine/core/ComponentType.h"
#include "foundation/SingletoneBehaviour.h"
#include "savedata/Inventory.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class DragonData;

namespace Battle {

class PauseDialogWindow : public SingletoneBehaviour<PauseDialogWindow> {
  ENG_COMPONENT(Battle::PauseDialogWindow)

 public:
  using Callback = std::function<void()>;
  // The values index _pages. MaxNum is the page count and also stands for "no page yet" in
  // _currentWindow.
  enum class WindowType : int32_t { Status = 0, Ability = 1, Special = 2, MaxNum = 3 };
  // None means that an answer is still accepted; Yes or No blocks further answers until the next
  // opening.
  enum class Result : int32_t { None = 0, Yes = 1, No = 2 };

  // A side-by-side page whose cursor reset also takes the rods' cursors.
  class Page : public UI::SideBySide::Page {
   public:
    void Initialize(PauseDialogWindow* owner, eng::Transform* root, std::unique_ptr<UI::SideBySide::Window> left,
                    std::unique_ptr<UI::SideBySide::Window> right);
    void UnsetCursor() override;
    bool isActive() const;

   private:
    PauseDialogWindow* _owner = nullptr;
  };

  // One side's rod: its icon, its name and a cursor. A click shows the rod's help text and moves
  // the selection here.
  class RodWindow {
   public:
    void Initialize(PauseDialogWindow* owner, eng::Transform* node);
    void Open(std::shared_ptr<Inventory::Rod> rod);
    void SetActive(bool on);
    bool isActive() const;
    void UnsetCursor();
    void OnClick();
    bool cursorOn() const;
    const std::string& label() const;

    RodWindow* otherSide = nullptr;

   private:
    // Not owned; the dialog contains this window and so outlives it.
    PauseDialogWindow* _owner = nullptr;
    eng::GameObject* _root = nullptr;
    eng::GameObject* _cursor = nullptr;
    eng::Image* _icon = nullptr;
    eng::Text* _label = nullptr;
    // Kept after Open because the help text is read at the click. While it is null, clicks are
    // ignored.
    std::shared_ptr<Inventory::Rod> _rodData;
  };

  // Either callback may be empty, in which case the answer is just recorded. Calling this during
  // an opening replaces the fighters, rods and callbacks without running the old ones.
  static void OpenYesNo(const std::string& leftPlayerName, const std::string& rightPlayerName,
                        std::shared_ptr<DragonData> leftDragon, std::shared_ptr<DragonData> rightDragon,
                        std::shared_ptr<Inventory::Rod> leftRod, std::shared_ptr<Inventory::Rod> rightRod,
                        Callback yesCallback, Callback noCallback);
  // The answer of the last opening (None while open, or with no dialog).
  static Result result();
  static void Close();
  static bool isOpen();

  void ChangeWindow(WindowType type);
  void OnClickLeftArrow();
  void OnClickRightArrow();
  void OnClickYes();
  void OnClickNo();
  void UnsetPagesCursor();
  void UnsetRodCursor();

  WindowType currentWindow() const { return _currentWindow; }
  // type must be below MaxNum, as the index is not checked.
  const Page& page(WindowType type) const { return _pages[static_cast<size_t>(type)]; }
  const RodWindow& leftRodWin() const { return _leftRodWin; }
  const RodWindow& rightRodWin() const { return _rightRodWin; }
  const std::shared_ptr<DragonData>& leftDragon() const { return _leftDragon; }
  const std::shared_ptr<DragonData>& rightDragon() const { return _rightDragon; }

 protected:
  void OnSystemReady() override;
  void OnRemoved() override;

 private:
  void OnOpen();
  void OnClose();
  void Answer(Result answer);

  eng::GameObject* _root = nullptr;
  ButtonProxy _yesButton;
  ButtonProxy _noButton;
  eng::Text* _yesButtonText = nullptr;
  eng::Text* _noButtonText = nullptr;
  Callback _yesCallback;
  Callback _noCallback;
  // One slot for each WindowType below MaxNum; the two must grow together.
  std::array<Page, 3> _pages;
  RodWindow _leftRodWin;
  RodWindow _rightRodWin;
  eng::Text* _leftPlayerNameText = nullptr;
  eng::Text* _rightPlayerNameText = nullptr;
  // Held beyond OpenYesNo because each page turn opens its windows from them again.
  std::shared_ptr<DragonData> _leftDragon;
  std::shared_ptr<DragonData> _rightDragon;
  std::shared_ptr<Inventory::Rod> _leftRod;
  std::shared_ptr<Inventory::Rod> _rightRod;
  WindowType _currentWindow = WindowType::MaxNum;
  Result _result = Result::None;
  // True while the No button is registered for the back key, which keeps OnOpen's registration and
  // OnClose's release in pairs.
  bool _backKeyObserved = false;
};

}  // namespace Battle
