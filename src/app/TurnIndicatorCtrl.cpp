/*
 * Runs the per-turn work on the save and then a timed banner. The static entry point finishes the
 * save work before it looks for a live instance, then gives that instance the text and starts its
 * coroutine, which owns the banner's visibility from there on.
 */
#include "app/TurnIndicatorCtrl.h"

#include "app/FooterUICtrl.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "ui/UIFadeAnimation.h"

void TurnIndicatorCtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* win = Layout::Require(transform(), "UIRoot/Canvas/Win")) {
    _win = win->gameObject();
    _animation = Layout::Require<eng::ClipAnimation>(win, "");
    _fadeAnimation = Layout::Require<UIFadeAnimation>(win, "");
    _text = Layout::Require<eng::Text>(win, "Text");
    _win->SetActive(false);
  }
}

bool TurnIndicatorCtrl::isShown() const {
  return _win != nullptr && _win->activeSelf();
}

void TurnIndicatorCtrl::Appear(int32_t turns, float delay) {
  // The save work does not depend on the banner: it runs even when no instance exists or its
  // object is inactive.
  if (const auto game = GameData::current()) {
    game->UpdateTurnRandomSeed();
    if (game->eventData) game->eventData->LotteryEventHappen();
    GameData::Save();
  }
  TurnIndicatorCtrl* self = instance();
  if (self == nullptr || !self->gameObject()->activeInHierarchy()) return;
  if (self->_text != nullptr) self->_text->text(eng::sys::Format(LTX::TurnIndicatorUI_Msg(), turns));
  // A second call restarts the sequence. Left running, the earlier coroutine would hide the window
  // in the middle of the new banner.
  self->StopAllCoroutines();
  self->StartCoroutine(self->CoUpdate(delay));
}

eng::Routine TurnIndicatorCtrl::CoUpdate(float delay) {
  co_await eng::WaitForSecondsRealtime(delay);
  if (_win == nullptr) co_return;
  _win->SetActive(true);
  FooterUICtrl::UpdateTurnDisplay();
  // When Play reports failure the wait is skipped and the fade follows at once.
  if (_animation != nullptr && _animation->Play()) {
    while (_animation->isPlaying()) co_await eng::NextFrame();
  }
  if (_fadeAnimation != nullptr) {
    _fadeAnimation->Play();
    while (_fadeAnimation->isPlaying()) co_await eng::NextFrame();
  }
  _win->SetActive(false);
}
