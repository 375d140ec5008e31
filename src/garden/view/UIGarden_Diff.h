#pragma once
// The garden's layer "Diff": the dragon whose contract ran out beside its race's registered PvP team
// dragon, on four pages; the player overwrites the registered one or keeps it. Leaving saves the game,
// which also stores the farewell that led here.
#include <array>
#include <cstdint>
#include <memory>

#include "app/SideBySide.h"
#include "app/UILayer.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "savedata/DragonData.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class UIAnimator;

namespace Garden {

class UIGarden_Diff : public UILayer {
 public:
  struct StartParam {
    std::shared_ptr<DragonData> newDragonData;
    std::shared_ptr<DragonData::BattleResult> newDragonPvPBattleResult;
    void Clear() {
      newDragonData = nullptr;
      newDragonPvPBattleResult = nullptr;
    }
  };
  static inline eng::ProcessStatic<StartParam> startParam{};

  enum class WindowType : int32_t { Face = 0, Status = 1, Ability = 2, Special = 3, MaxNum = 4 };

  // The overwrite confirmation with the new dragon's face and rank.
  class Dialog {
   public:
    enum class Result : int32_t { None = 0, Yes = 1, No = 2 };

    void Initialize(eng::Transform* dialogNode);
    eng::Routine CoOpen(std::shared_ptr<DragonData> dragon);
    void Close();
    bool OnPushBackKey();
    Result result() const { return _result; }
    bool isOpen() const;

   private:
    eng::GameObject* _root = nullptr;
    eng::Image* _faceIcon = nullptr;
    eng::Image* _rankIcon = nullptr;
    eng::Text* _messageText = nullptr;
    UIAnimator* _uiAnimator = nullptr;
    Result _result = Result::None;
    bool _backKeyAdded = false;
  };

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void ChangeWindow(WindowType type);
  void OnClickLeftArrow();
  void OnClickRightArrow();
  void OnClickYes();
  void OnClickNo();

  WindowType currentWindow() const { return _currentWindow; }
  Dialog& dialog() { return _dialog; }

 private:
  eng::Routine CoClickYes();
  eng::Routine CoClickNo();
  eng::Routine CoLeave();

  std::array<UI::SideBySide::Page, 4> _pages;
  std::shared_ptr<DragonData> _leftDragon;
  std::shared_ptr<DragonData> _rightDragon;
  WindowType _currentWindow = WindowType::MaxNum;
  Dialog _dialog;
  // A question or the way out is under way: further clicks wait.
  bool _busy = false;
};

}  // namespace Garden
