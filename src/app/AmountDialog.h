#pragma once
// What the item screen's use dialog and the shop's buy dialog share: the title and icon, the held count,
// the two digit wheels (ones and tens) kept within the allowed amount, the single-use form, the Yes
// button and the back key that closes the dialog.
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/SpriteAtlasID.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class UIAnimator;

class AmountDialog {
 public:
  static constexpr int32_t FigureMax = 2;

  class Figure {
   public:
    int32_t _figure = 0;  // 0 ones, 1 tens
    int32_t _num = 0;
    eng::Text* _text = nullptr;
    eng::GameObject* _buttons = nullptr;

    void SetNum(int32_t num);
  };

  virtual ~AmountDialog() = default;

  // `root` is the dialog's node; `parts` the node below which its parts are found.
  void Initialize(eng::Transform* root, eng::Transform* parts, const std::string& yesLabel);
  bool isOpen() const;
  int32_t totalAmount() const { return _totalAmount; }
  int32_t numOfCanUse() const { return _numOfCanUse; }
  // Turns a wheel as its up (+1) or down (−1) button does.
  void TurnFigure(int32_t figure, int32_t step);
  void Close();

 protected:
  // Shows the dialog with the digits at 1, as a single-use or a multi-use amount of at most numOfCanUse.
  void OpenBase(const std::string& title, SpriteAtlasID atlas, const std::string& iconName, eng::Vector2 iconOffset,
                bool singleUse, int32_t possession, int32_t numOfCanUse);
  // A new allowed amount; the chosen one is lowered to it when above.
  void SetNumOfCanUse(int32_t num);
  void PlayOpenAnimation();
  virtual void OnAmountChanged() {}
  virtual void OnClickYes() = 0;
  virtual void OnClosed() {}
  eng::Transform* parts() const { return _parts; }

 private:
  void ApplyAmount();
  bool OnPushBackKey();
  BackKeyObserver::Handler BackKeyHandler() {
    return BackKeyObserver::Handler::Bind<&AmountDialog::OnPushBackKey>(this);
  }

  eng::GameObject* _root = nullptr;
  eng::Transform* _parts = nullptr;
  std::array<Figure, FigureMax> _figures{};
  int32_t _numOfCanUse = 0;
  int32_t _totalAmount = 1;
  eng::Text* _title = nullptr;
  eng::Image* _icon = nullptr;
  eng::Text* _possession = nullptr;
  eng::GameObject* _bgSingle = nullptr;
  eng::GameObject* _bgMulti = nullptr;
  ButtonProxy _yesButton;
  UIAnimator* _uiAnimator = nullptr;
};
