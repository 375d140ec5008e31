// The recontract's pendant window: use a held pendant, buy one at its price, or cancel.
#include "app/AppCoroutine.h"
#include "app/AudioManager.h"
#include "app/FooterUICtrl.h"
#include "app/ImageExtension.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "garden/view/UIGarden_Bye.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "ui/DialogWindow.h"
#include "ui/UIAnimator.h"

namespace Garden {

namespace {
// Turns a path under the window into its object for ButtonProxy; a path that is not found gives
// null instead of being dereferenced.
eng::GameObject* Node(eng::Transform* root, const char* path) {
  eng::Transform* t = Layout::Require(root, path);
  return t != nullptr ? t->gameObject() : nullptr;
}

// CoOpen and CoClickBuy both take the price from here, so the title and the question quote the
// same master value. A missing master row counts as price 0.
int32_t PendantPrice() {
  const MasterData::Item* pendant = MasterData::Item::Select(UIGarden_Bye::PendantMasterID);
  return pendant != nullptr ? pendant->price() : 0;
}
}  // namespace

void UIGarden_Bye::PendantWin::Initialize(eng::Transform* root) {
  _root = root->gameObject();
  _uiAnimator = _root->GetComponent<UIAnimator>();
  if (_uiAnimator != nullptr) _uiAnimator->Initialize();
  _titleText = Layout::Require<eng::Text>(root, "Panel/Title");
  _iconImage = Layout::Require<eng::Image>(root, "Panel/IconBase/Image");
  const MasterData::Item* pendant = MasterData::Item::Select(PendantMasterID);
  SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(SpriteAtlasID::IconsB);
  if (_iconImage != nullptr && pendant != nullptr && atlas != nullptr) {
    ImageExtension::SetSpriteAndAdjustSize(_iconImage, atlas->GetSprite(pendant->iconName()));
  }
  _buyButton = ButtonProxy(
      Node(root, "Panel/Buttons/BuyPendant"), [this] { OnClickBuy(); }, LTX::Garden_Bye_RecontractWinButton_Buy());
  _useButton = ButtonProxy(
      Node(root, "Panel/Buttons/UsePendant"), [this] { OnClickUse(); }, LTX::Garden_Bye_RecontractWinButton_Use());
  _cancelButton = ButtonProxy(
      Node(root, "Panel/Buttons/Cancel"), [this] { OnClickCancel(); }, LTX::Common_Cancel());
  // The window stays hidden from here until CoOpen has filled it in.
  SetActive(false);
}

void UIGarden_Bye::PendantWin::SetActive(bool active) {
  if (_root != nullptr && _root->activeSelf() != active) _root->SetActive(active);
}

// Runs one whole showing of the window: it sets up the title and buttons for the mode, shows the
// window, then sleeps until a click handler stores a result. _result keeps its value after the
// window has closed, until the next opening.
eng::Routine UIGarden_Bye::PendantWin::CoOpen(Mode mode) {
  // A result left from the last opening would end the wait below at once and make the click
  // handlers ignore every click.
  _result = Result::None;
  const std::string price = Utility::MakeMoneyText(PendantPrice());
  std::string title;
  switch (mode) {
    case Mode::Use: title = LTX::Garden_Bye_RecontractWinTitle_Use(); break;
    case Mode::Buy: title = eng::sys::Format(LTX::Garden_Bye_RecontractWinTitle_Buy(), price); break;
    case Mode::Unaffordable: title = eng::sys::Format(LTX::Garden_Bye_RecontractWinTitle_Unaffordable(), price); break;
  }
  if (_titleText != nullptr) _titleText->text(title);
  // Buy is hidden only when a held pendant can be used. In mode Unaffordable it is visible but
  // disabled, so the title's price still has its button beside it.
  _buyButton.SetActive(mode != Mode::Use);
  _buyButton.SetInteractiveWithColor(mode == Mode::Buy);
  _useButton.SetActive(mode == Mode::Use);
  _useButton.SetInteractiveWithColor(mode == Mode::Use);
  co_await eng::WaitForEndOfFrame();
  SetActive(true);
  if (_uiAnimator != nullptr) _uiAnimator->Open();
  co_await eng::WaitWhile([this] { return _result == Result::None; });
  if (_uiAnimator != nullptr) {
    _uiAnimator->Close();
    // Hiding the root before the closing animation has ended would cut it short.
    co_await eng::WaitWhile([this] { return _uiAnimator->animating(); });
  }
  SetActive(false);
}

// The pendant is taken before the result is stored, and a stored result blocks further clicks. A
// second click during the closing animation therefore cannot take another pendant.
void UIGarden_Bye::PendantWin::OnClickUse() {
  auto game = GameData::current();
  if (_result != Result::None || game == nullptr || game->inventory == nullptr) return;
  if (game->inventory->GetItemNum(PendantMasterID) < 1) return;
  game->inventory->AddItem(PendantMasterID, -1);
  _result = Result::Use;
}

void UIGarden_Bye::PendantWin::OnClickBuy() {
  // _result is still None while the purchase question is open, so _buying is what keeps a second
  // click from opening a second question.
  if (_result != Result::None || _buying) return;
  AppCoroutine::Run(CoClickBuy());
}

eng::Routine UIGarden_Bye::PendantWin::CoClickBuy() {
  _buying = true;
  // Read once before the question, so the amount checked and charged is the amount the player
  // agreed to.
  const int32_t price = PendantPrice();
  co_await DialogWindow::CoOpenYesNo(
      eng::sys::Format(LTX::Garden_Bye_RecontractConfirmToBuy(), Utility::MakeMoneyText(price)));
  // Cleared before the checks, so that after a No or a lack of money the window is still open and
  // Buy can be clicked again.
  _buying = false;
  auto game = GameData::current();
  // The money is looked at again: it may have changed while the question was open.
  if (DialogWindow::result() != DialogWindow::Result::Yes || game == nullptr || !game->IsMoneyEnought(price)) co_return;
  game->ConsumeMoney(price);
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->UpdateMoneyDisplay(true);
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::BuyItem);
  // Only money has changed hands here and the inventory is untouched: Buy stands for a pendant
  // paid for, Use for one taken from the inventory.
  _result = Result::Buy;
}

}  // namespace Garden
