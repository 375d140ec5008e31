/*
 * Lets the player pick an amount digit by digit, with an up and a down button for each figure.
 * Initialize binds the nodes once, OpenBase fills and shows the dialog, and every change of a
 * digit or of the limit goes through ApplyAmount. That method keeps the total within the usable
 * number, sets the Yes button and notifies the derived dialog through OnAmountChanged. Whether the
 * dialog is open is read from the root node's active state.
 */
#include "app/AmountDialog.h"

#include <algorithm>
#include <string>

#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"

void AmountDialog::Figure::SetNum(int32_t num) {
  _num = num;
  if (_text != nullptr) _text->text(std::to_string(num));
}

void AmountDialog::Initialize(eng::Transform* root, eng::Transform* parts, const std::string& yesLabel) {
  _root = Layout::NodeOf(root);
  _parts = parts;
  if (_root == nullptr || parts == nullptr) return;
  _title = Layout::RequireRecursive<eng::Text>(parts, "Title");
  _icon = Layout::RequireRecursive<eng::Image>(parts, "Base/ItemIcon");
  _possession = Layout::RequireRecursive<eng::Text>(parts, "InfoWin/Possesion");
  _bgSingle = Layout::RequireNodeRecursive(parts, "AmountWin/BGSingle");
  _bgMulti = Layout::RequireNodeRecursive(parts, "AmountWin/BGMulti");
  _yesButton = ButtonProxy(
      Layout::RequireNodeRecursive(parts, "YesButton"), [this] { OnClickYes(); }, yesLabel);
  ButtonProxy(
      Layout::RequireNodeRecursive(parts, "NoButton"), [this] { Close(); }, LTX::Common_Cancel2());
  // Figure 0 is the ones digit and figure 1 the tens digit. The lambdas capture f by value, so
  // each button keeps its own figure.
  for (int32_t f = 0; f < FigureMax; ++f) {
    Figure& figure = _figures[static_cast<size_t>(f)];
    figure._figure = f;
    figure._text = Layout::RequireRecursive<eng::Text>(parts, "AmountWin/Amount" + std::to_string(f));
    eng::Transform* item = Layout::RequireRecursive(parts, "Figures/Item" + std::to_string(f));
    figure._buttons = Layout::NodeOf(item);
    ButtonProxy(Layout::RequireNode(item, "UpButton"), [this, f] { TurnFigure(f, 1); });
    ButtonProxy(Layout::RequireNode(item, "DownButton"), [this, f] { TurnFigure(f, -1); });
  }
  _uiAnimator = _root->GetComponentInChildren<UIAnimator>(true);
  if (_uiAnimator != nullptr) _uiAnimator->Initialize();
  // The dialog starts closed, as isOpen reads this active state.
  _root->SetActive(false);
}

bool AmountDialog::isOpen() const {
  return _root != nullptr && _root->activeSelf();
}

void AmountDialog::OpenBase(const std::string& title, SpriteAtlasID atlas, const std::string& iconName,
                            eng::Vector2 iconOffset, bool singleUse, int32_t possession, int32_t numOfCanUse) {
  SceneObjectExtension::SetActiveAsSafe(_root, true);
  // Close removes this handler again, so each opening has to end there.
  BackKeyObserver::AddHandler(BackKeyHandler(), BackKeyObserver::Priority::SceneUIDialog);
  if (_title != nullptr) _title->text(title);
  if (_icon != nullptr) {
    SpriteAtlas* icons = SpriteManager::GetOrLoadAtlas(atlas);
    _icon->sprite(icons ? icons->GetSprite(iconName) : nullptr);
    _icon->SetNativeSize();
    if (auto* rect = dynamic_cast<eng::RectTransform*>(_icon->transform())) rect->anchoredPosition(iconOffset);
  }
  // The amount starts at 1. If nothing can be used, SetNumOfCanUse at the end brings it down to 0
  // and disables Yes.
  _figures[0].SetNum(1);
  _figures[1].SetNum(0);
  // A single-use product keeps only the fixed ones digit 1.
  for (Figure& figure : _figures) SceneObjectExtension::SetActiveAsSafe(figure._buttons, !singleUse);
  SceneObjectExtension::SetActiveAsSafe(_figures[1]._text ? _figures[1]._text->gameObject() : nullptr, !singleUse);
  SceneObjectExtension::SetActiveAsSafe(_bgSingle, singleUse);
  SceneObjectExtension::SetActiveAsSafe(_bgMulti, !singleUse);
  if (_possession != nullptr) _possession->text(std::to_string(possession));
  SetNumOfCanUse(numOfCanUse);
}

void AmountDialog::SetNumOfCanUse(int32_t num) {
  // A negative number counts as 0. The amount is applied again because a lower limit may no longer
  // cover the digits shown.
  _numOfCanUse = std::max(num, 0);
  ApplyAmount();
}

void AmountDialog::PlayOpenAnimation() {
  if (_uiAnimator != nullptr) _uiAnimator->Open();
}

void AmountDialog::TurnFigure(int32_t figure, int32_t step) {
  if (!isOpen() || figure < 0 || figure >= FigureMax) return;
  Figure& f = _figures[static_cast<size_t>(figure)];
  // Adding 9 modulo 10 steps down by one without going negative: 0 becomes 9 and 5 becomes 4.
  // Digits wrap on their own, with no carry into the other figure.
  f.SetNum((f._num + (step > 0 ? 1 : 9)) % 10);
  ApplyAmount();
}

void AmountDialog::ApplyAmount() {
  _totalAmount = _figures[0]._num + 10 * _figures[1]._num;
  // Too high an amount snaps to the limit: with 25 usable, turning the tens to 3 gives 30, which
  // is rewritten as digits 2 and 5.
  if (_totalAmount > _numOfCanUse) {
    _figures[1].SetNum(_numOfCanUse / 10 % 10);
    _figures[0].SetNum(_numOfCanUse % 10);
    _totalAmount = _figures[0]._num + 10 * _figures[1]._num;
  }
  // Zero can be dialled but not confirmed.
  _yesButton.SetInteractiveWithColor(_totalAmount != 0 && _totalAmount <= _numOfCanUse);
  // Called last, so the override sees the final total; it also runs during opening, through
  // SetNumOfCanUse.
  OnAmountChanged();
}

void AmountDialog::Close() {
  BackKeyObserver::RemoveHandler(BackKeyHandler());
  // Runs while the root is still active, so isOpen still returns true inside OnClosed.
  OnClosed();
  SceneObjectExtension::SetActiveAsSafe(_root, false);
}

bool AmountDialog::OnPushBackKey() {
  // The back key takes the same path as the No button.
  Close();
  return true;
}
