/*
 * Wraps the status view in a window that reports how it was left. Open resets _result and fills
 * the view at once, then a coroutine shows the window at the end of the frame. The decide and
 * close handlers each write _result and then call Close, and the back key goes through the close
 * handler.
 */
#include "app/UIDragonStatus.h"

#include "app/InfoMessageUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "ui/UIAnimator.h"

void UIDragonStatus::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Transform* canvas = BindCanvas();
  if (canvas == nullptr) return;
  eng::Transform* mover = Layout::Require(canvas, "Mover");
  if (mover != nullptr) _uiStatusView.OnInitialize(mover, UIModule_StatusView::Mode::Album);
  _decideButton = ButtonProxy(
      Layout::RequireNodeRecursive(canvas, "NextButton"), [this] { OnClickDecide(); }, LTX::Common_Decide());
  ButtonProxy(Layout::RequireNodeRecursive(canvas, "CloseButton"), [this] { OnClickClose(); });
  _root->SetActive(false);
}

void UIDragonStatus::Open(std::shared_ptr<DragonData> dragonData, std::optional<std::string> decideButtonLabel,
                          std::shared_ptr<DragonData::BattleResult> overrideBattleResult) {
  eng::Log::Info("UIDragonStatus.Open");
  const bool decidable = decideButtonLabel.has_value() && !decideButtonLabel->empty();
  _decideButton.SetActive(decidable);
  if (decidable) _decideButton.SetText(*decideButtonLabel);
  _backKey.Observe(true);
  _result = Result::None;
  // The view is filled before CoOpen shows the window, so the window comes up with the new
  // dragon's data.
  _uiStatusView.OnOpen(std::move(dragonData), std::move(overrideBattleResult));
  StopAllCoroutines();
  StartCoroutine(CoOpen());
}

eng::Routine UIDragonStatus::CoOpen() {
  co_await eng::WaitForEndOfFrame();
  if (_root != nullptr) _root->SetActive(true);
  if (_uiAnimator != nullptr) _uiAnimator->Open();
}

void UIDragonStatus::Close() {
  eng::Log::Info("UIDragonStatus.Close");
  InfoMessageUICtrl::Hide();
  if (_root != nullptr) _root->SetActive(false);
  _backKey.Observe(false);
  // Cancels a CoOpen that is still waiting; otherwise closing within the opening frame would be
  // followed by the window appearing.
  StopAllCoroutines();
}

void UIDragonStatus::OnClickDecide() {
  eng::Log::Info("UIDragonStatus.OnClickDecide");
  _result = Result::Decide;
  Close();
}

void UIDragonStatus::OnClickClose() {
  eng::Log::Info("UIDragonStatus.OnClickClose");
  _result = Result::Cancel;
  Close();
}

bool UIDragonStatus::OnPushBackKey() {
  // While hidden the key is left unhandled and _result keeps its value.
  if (!isShown()) return false;
  OnClickClose();
  return true;
}
