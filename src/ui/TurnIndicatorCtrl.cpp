/*
 * Runs the per-turn bookkeeping on the current game and then shows a timed banner. Appear does the
 * first part itself and leaves the waiting to a coroutine on the instance.
 */
#include "ui/TurnIndicatorCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "savedata/GameData.h"

void TurnIndicatorCtrl::OnCreated() {
  SingletoneBehaviour::OnCreated();
  if (eng::Transform* root = Layout::Require(transform(), "Root")) {
    _root = root->gameObject();
    _text = Layout::RequireRecursive<eng::Text>(root, "Text");
    // Hidden until CoAppear shows it; the component's own node stays active so that it can run
    // coroutines.
    _root->SetActive(false);
  }
}

void TurnIndicatorCtrl::Appear(int32_t turns, float delay) {
  // This comes before the banner checks, so the seed, lottery and save happen even when no banner
  // can be shown.
  if (const auto game = GameData::current()) {
    game->UpdateTurnRandomSeed();
    if (game->eventData) game->eventData->LotteryEventHappen();
    GameData::Save();
  }
  TurnIndicatorCtrl* self = instance();
  // A coroutine can't be started on an inactive node.
  if (self == nullptr || !self->gameObject()->activeInHierarchy()) return;
  if (self->_text != nullptr) self->_text->text(eng::sys::Format(LTX::TurnIndicatorUI_Msg(), turns));
  // Stops an earlier banner's coroutine, whose pending hide would otherwise cut the new one short.
  self->StopAllCoroutines();
  self->StartCoroutine(self->CoAppear(delay));
}

eng::Routine TurnIndicatorCtrl::CoAppear(float delay) {
  co_await eng::WaitForSeconds(delay);
  if (_root == nullptr) co_return;
  _root->SetActive(true);
  co_await eng::WaitForSeconds(kShowSeconds);
  _root->SetActive(false);
}
