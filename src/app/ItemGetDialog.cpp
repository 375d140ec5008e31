/*
 * Shows what the player has just received through one shared dialog that is refilled for items,
 * money and rods. Each CoOpen takes the singleton, closes whatever was open, raises the back
 * plane, fills the window through the matching Setup and then waits until the window is hidden
 * again. The root object's active flag is the whole shown state: Show sets it, Close clears it,
 * and the waiting routines poll it. Setup called directly leaves the back plane as it is, since
 * CoOpen is what raises it.
 */
#include "app/ItemGetDialog.h"

#include "app/AudioManager.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/ItemCategory.h"
#include "foundation/UIEventExtension.h"
#include "foundation/Utility.h"
#include "masterdata/ContractItem.h"
#include "masterdata/Item.h"
#include "masterdata/Rod.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"

namespace {
// Yields null when the atlas cannot be had, and SetIcon passes that null on to the image.
eng::Sprite* Icon(SpriteAtlasID atlasID, const std::string& name) {
  SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(atlasID);
  return atlas ? atlas->GetSprite(name) : nullptr;
}

// Contract and accessory icons are looked up in IconsP, and the other categories in IconsB.
bool IsPlayerIcon(const MasterData::Item& item) {
  return item.category() == MasterEnum::ItemCategory::ItemCategory_Contract ||
         item.category() == MasterEnum::ItemCategory::ItemCategory_Accessory;
}
}  // namespace

// The gold form of Setup shows the sprite held in this field instead of looking one up in an
// atlas.
void ItemGetDialog::Fields(eng::FieldVisitor& f) {
  f("_moneyIcon", _moneyIcon);
}

void ItemGetDialog::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* win = Layout::Require(transform(), "UIRoot/Canvas/Win")) {
    _root = win->gameObject();
    _numText = Layout::Require<eng::Text>(win, "Base/Num");
    _text = Layout::Require<eng::Text>(win, "Text");
    _icon = Layout::Require<eng::Image>(win, "Base/Icon");
    _iconTransform = _icon ? _icon->rectTransform() : nullptr;
    _okButton = Layout::Require<UIButton>(win, "Button");
    _uiAnimator = Layout::RequireInChildren<UIAnimator>(win, "open animation");
  }
  // The plane is a sibling of Win, not a child, so hiding _root does not hide it; each place that
  // hides the window has to switch off both.
  if (eng::Transform* plane = Layout::Require(transform(), "UIRoot/Canvas/RawImage"))
    _backPlaneRoot = plane->gameObject();
  if (_okButton != nullptr) {
    UIEventExtension::SetListener(_okButton->onClick(), eng::Delegate<void()>::Bind<&ItemGetDialog::OnClickOK>(this));
    if (auto* label = _okButton->gameObject()->GetComponentInChildren<eng::Text>(true)) label->text(LTX::Common_OK());
  }
  if (_uiAnimator != nullptr) _uiAnimator->Initialize();
  if (_root != nullptr) _root->SetActive(false);
  if (_backPlaneRoot != nullptr) _backPlaneRoot->SetActive(false);
}

bool ItemGetDialog::isShown() const {
  return _root != nullptr && _root->activeSelf();
}

const std::string& ItemGetDialog::message() const {
  // The getter returns a reference, so a missing label needs a string that outlives the call; a
  // static one serves.
  static const std::string kNone;
  return _text ? _text->text() : kNone;
}

const std::string& ItemGetDialog::numText() const {
  static const std::string kNone;
  return _numText ? _numText->text() : kNone;
}

bool ItemGetDialog::numShown() const {
  return _numText != nullptr && _numText->gameObject()->activeSelf();
}

// Looks the instance up again on each frame instead of keeping a pointer, so the wait also ends
// when the dialog object goes away while open.
eng::Routine ItemGetDialog::CoWaitClosed() {
  while (instance() != nullptr && instance()->isShown()) co_await eng::NextFrame();
}

// preText is taken by value so that the coroutine frame owns it; a reference could dangle by the
// time the body runs. The row is a plain pointer and must still be valid when Setup reads it.
eng::Routine ItemGetDialog::CoOpen(const MasterData::Item* mstItem, int32_t num, std::string preText) {
  ItemGetDialog* self = instance();
  if (self == nullptr) co_return;
  if (mstItem == nullptr) {
    eng::Log::Warning("ItemGetDialog.CoOpen: no item row");
    co_return;
  }
  // Closing first releases a back key binding left by an earlier item. No suspension lies between
  // this and Setup, so an earlier CoOpen still waiting does not notice the gap and ends together
  // with the new dialog.
  self->Close();
  if (self->_backPlaneRoot != nullptr) self->_backPlaneRoot->SetActive(true);
  self->Setup(*mstItem, num, preText);
  co_await CoWaitClosed();
}

eng::Routine ItemGetDialog::CoOpen(int32_t gold, std::string preText) {
  ItemGetDialog* self = instance();
  if (self == nullptr) co_return;
  self->Close();
  if (self->_backPlaneRoot != nullptr) self->_backPlaneRoot->SetActive(true);
  self->Setup(gold, preText);
  co_await CoWaitClosed();
}

eng::Routine ItemGetDialog::CoOpen(const MasterData::Rod* mstRod, std::string preText) {
  ItemGetDialog* self = instance();
  if (self == nullptr) co_return;
  if (mstRod == nullptr) {
    eng::Log::Warning("ItemGetDialog.CoOpen: no rod row");
    co_return;
  }
  self->Close();
  if (self->_backPlaneRoot != nullptr) self->_backPlaneRoot->SetActive(true);
  self->Setup(*mstRod, preText);
  co_await CoWaitClosed();
}

void ItemGetDialog::Show() {
  if (_root != nullptr) _root->SetActive(true);
  if (_uiAnimator != nullptr) _uiAnimator->Open();
}

void ItemGetDialog::SetIcon(eng::Sprite* sprite, float x, float y) {
  if (_icon == nullptr) return;
  _icon->sprite(sprite);
  // The native size comes from the sprite, so this has to follow the assignment; otherwise the
  // icon would keep the size of the previous one.
  _icon->SetNativeSize();
  if (_iconTransform != nullptr) _iconTransform->anchoredPosition({x, y});
}

void ItemGetDialog::SetMessage(const std::string& message, const std::string& preText) {
  if (_text == nullptr) return;
  // With preText "A" and message "B" the text is "A", a line break and "B"; an empty preText adds
  // no blank first line.
  _text->text(preText.empty() ? message : eng::sys::Format("{0}\n{1}", preText, message));
}

void ItemGetDialog::Setup(const MasterData::Item& mstItem, int32_t num, const std::string& preText) {
  Show();
  SetIcon(Icon(IsPlayerIcon(mstItem) ? SpriteAtlasID::IconsP : SpriteAtlasID::IconsB, mstItem.iconName()),
          AppConst::ItemIconOffset.x, AppConst::ItemIconOffset.y);
  if (_numText != nullptr) {
    // The money and rod forms hide this label on the same shared dialog, so it has to be switched
    // on again here.
    _numText->gameObject()->SetActive(true);
    _numText->text("x" + std::to_string(num));
  }
  const bool contract = mstItem.category() == MasterEnum::ItemCategory::ItemCategory_Contract;
  std::string message;
  // The contract test comes before the count: a contract item with num 3 shows "x3" on the label,
  // but its message gets the name and the contract text, not the number. Other items with num 3
  // use the text with a count, while 1, and also 0 or less, use the plain one.
  if (contract) {
    // A missing contract row leaves the description empty and the dialog still opens.
    const MasterData::ContractItem* row = MasterData::ContractItem::Select(mstItem.id());
    message = eng::sys::Format(LTX::ItemGetDialog_GetContractItem(), mstItem.name(),
                               row ? row->getText().current : std::string());
  } else if (num > 1) {
    message = eng::sys::Format(LTX::ItemGetDialog_GetSomeItem(), mstItem.name(), num);
  } else {
    message = eng::sys::Format(LTX::ItemGetDialog_GetItem(), mstItem.name());
  }
  if (AudioManager* audio = AudioManager::instance()) {
    audio->PlaySE(contract ? MasterEnum::SoundEffect::JingleGetContractItem
                           : MasterEnum::SoundEffect::JingleGetItemDialog);
  }
  SetMessage(message, preText);
  // The flag keeps observing and unobserving paired: a second Setup without a Close in between
  // does not bind the key again.
  if (_okButton != nullptr && !_backKeyBound) {
    _okButton->ObserveBackKey(BackKeyObserver::Priority::ItemGetDialog);
    _backKeyBound = true;
  }
}

void ItemGetDialog::Setup(int32_t gold, const std::string& preText) {
  Show();
  if (_numText != nullptr) _numText->gameObject()->SetActive(false);
  SetIcon(_moneyIcon, AppConst::ItemIconOffset.x, AppConst::ItemIconOffset.y);
  SetMessage(eng::sys::Format(LTX::ItemGetDialog_GetMoney(), Utility::MakeMoneyText(gold)), preText);
}

void ItemGetDialog::Setup(const MasterData::Rod& mstRod, const std::string& preText) {
  Show();
  if (_numText != nullptr) _numText->gameObject()->SetActive(false);
  // Rod icons sit exactly at the anchor, without the offset that items and money use.
  SetIcon(Icon(SpriteAtlasID::IconsP, mstRod.iconName()), 0.f, 0.f);
  SetMessage(eng::sys::Format(LTX::ItemGetDialog_GetRod(), mstRod.name().current), preText);
}

// May be called when nothing is open: the flag skips the unbinding and the objects are just set
// inactive again. CoOpen relies on this.
void ItemGetDialog::Close() {
  if (_okButton != nullptr && _backKeyBound) {
    _okButton->UnobserveBackKey();
    _backKeyBound = false;
  }
  if (_root != nullptr) _root->SetActive(false);
  if (_backPlaneRoot != nullptr) _backPlaneRoot->SetActive(false);
}

void ItemGetDialog::OnClickOK() {
  // Hiding the window is also what lets a waiting CoOpen finish, at its next check.
  Close();
}
