/*
 * Announces a won medal in a singleton dialog that can also be reached through the IMedalGetDialog
 * slot. Open and CoOpen both raise the back plane and call Setup, which looks up the medal's row,
 * fills the window and plays the jingle; CoOpen then also waits for the window to be hidden. The
 * OK button and the back key both end in Close. The back key handler stays registered for the
 * component's whole life, not just while the dialog is open.
 */
#include "app/MedalGetDialog.h"

#include "app/AudioManager.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/UIEventExtension.h"
#include "masterdata/Medal.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"

namespace {
// Registering and removing both build their handler here, so the two calls name the same method
// and object.
BackKeyObserver::Handler BackKey(MedalGetDialog* d) {
  return BackKeyObserver::Handler::Bind<&MedalGetDialog::OnPushBackKey>(d);
}
}  // namespace

void MedalGetDialog::OnCreated() {
  SingletoneBehaviour::OnCreated();
  // Only the component that became the singleton instance goes into the slot, so a duplicate does
  // not take it over.
  if (instance() == this) IMedalGetDialog::slot().Install(this);
  if (eng::Transform* root = Layout::Require(transform(), "UIRoot")) _root = root->gameObject();
  if (eng::Transform* plane = Layout::Require(transform(), "UIRoot/Canvas/RawImage"))
    _backPlaneRoot = plane->gameObject();
  if (eng::Transform* win = Layout::Require(transform(), "UIRoot/Canvas/Win")) {
    _text1 = Layout::Require<eng::Text>(win, "Text1");
    _text2 = Layout::Require<eng::Text>(win, "Text2");
    _icon = Layout::Require<eng::Image>(win, "Base/Icon");
    _okButton = Layout::Require<UIButton>(win, "Button");
    _uiAnimator = Layout::RequireInChildren<UIAnimator>(win, "open animation");
  }
  // The second line is the same for each medal and is set once; Setup changes just the first.
  if (_text2 != nullptr) _text2->text(LTX::MedalGetDialog_Text2());
  if (_okButton != nullptr) {
    UIEventExtension::SetListener(_okButton->onClick(), eng::Delegate<void()>::Bind<&MedalGetDialog::OnClickOK>(this));
    if (auto* label = _okButton->gameObject()->GetComponentInChildren<eng::Text>(true)) label->text(LTX::Common_OK());
  }
  if (_uiAnimator != nullptr) _uiAnimator->Initialize();
  if (_root != nullptr) _root->SetActive(false);
  if (_backPlaneRoot != nullptr) _backPlaneRoot->SetActive(false);
  BackKeyObserver::AddHandler(BackKey(this), BackKeyObserver::Priority::MedalGetDialog);
  _backKeyRegistered = true;
}

void MedalGetDialog::OnRemoved() {
  IMedalGetDialog::slot().Uninstall(this);
  // The handler is bound to this object, so it must not stay registered after removal. The flag
  // skips the call when OnCreated never got as far as registering.
  if (_backKeyRegistered) BackKeyObserver::RemoveHandler(BackKey(this));
  SingletoneBehaviour::OnRemoved();
}

bool MedalGetDialog::isShown() const {
  return _root != nullptr && _root->activeSelf();
}

const std::string& MedalGetDialog::message() const {
  static const std::string kNone;
  return _text1 ? _text1->text() : kNone;
}

eng::Routine MedalGetDialog::CoOpen(MasterEnum::Medal medal) {
  MedalGetDialog* self = instance();
  if (self == nullptr) co_return;
  if (self->_backPlaneRoot != nullptr) self->_backPlaneRoot->SetActive(true);
  // On a missing row Setup has already closed the dialog, including the plane raised above, so
  // there is nothing to wait for.
  if (!self->Setup(medal)) co_return;
  while (instance() != nullptr && instance()->isShown()) co_await eng::NextFrame();
}

void MedalGetDialog::Open(MasterEnum::Medal medal) {
  MedalGetDialog* self = instance();
  if (self == nullptr) return;
  if (self->_backPlaneRoot != nullptr) self->_backPlaneRoot->SetActive(true);
  // The result can be ignored because a failed Setup cleans up after itself.
  self->Setup(medal);
}

// Returns true when the window is up and false when the medal has no row; CoOpen uses this to
// decide whether to wait.
bool MedalGetDialog::Setup(MasterEnum::Medal medal) {
  const MasterData::Medal* row = MasterData::Medal::Select(medal);
  eng::Log::Info(eng::sys::Format("MedalGetDialog.Setup: medal:{0}", static_cast<int32_t>(medal)));
  if (row == nullptr) {
    // No dialog rather than an empty one that holds the input.
    eng::Log::Warning(eng::sys::Format("MedalGetDialog.Setup: no medal row {0}", static_cast<int32_t>(medal)));
    // This also takes down a medal that was already showing, which ends the CoOpen waiting on it.
    Close();
    return false;
  }
  if (_root != nullptr) _root->SetActive(true);
  if (_uiAnimator != nullptr) _uiAnimator->Open();
  eng::Log::Info(eng::sys::Format("MedalGetDialog.Setup: sprite:{0}", row->iconName()));
  if (_icon != nullptr) {
    SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(SpriteAtlasID::IconsB);
    // Without the atlas the image gets a null sprite and the dialog still opens with its text.
    _icon->sprite(atlas ? atlas->GetSprite(row->iconName()) : nullptr);
    _icon->SetNativeSize();
  }
  if (_text1 != nullptr) _text1->text(eng::sys::Format(LTX::MedalGetDialog_Text1(), row->name().current));
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::JingleMedalGet);
  return true;
}

void MedalGetDialog::Close() {
  if (_backPlaneRoot != nullptr) _backPlaneRoot->SetActive(false);
  // isShown reads this object, so switching it off is what ends the wait in CoOpen.
  if (_root != nullptr) _root->SetActive(false);
}

void MedalGetDialog::OnClickOK() {
  Close();
}

bool MedalGetDialog::OnPushBackKey() {
  // The handler is called while the dialog is hidden too; false then reports that the press was
  // not used here, and true that it closed the dialog.
  if (!isShown()) return false;
  Close();
  return true;
}
