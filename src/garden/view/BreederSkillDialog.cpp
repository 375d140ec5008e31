/*
 * Asks the player to confirm spending breeder skill points and waits for the answer. OnCreated
 * finds the widgets, wires both buttons and hides the dialog; CoOpen fills and shows it, then
 * checks once a frame whether a button handler has set result. Nothing is spent or learned here:
 * acting on the answer is left to whoever awaited CoOpen.
 */
#include "garden/view/BreederSkillDialog.h"

#include <string>

#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "masterdata/BSkill.h"
#include "masterdata/BSkillKind.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"

namespace Garden {

void BreederSkillDialog::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Transform* canvas = Layout::Require(transform(), "Canvas");
  if (canvas == nullptr) return;
  root = canvas->gameObject();
  eng::Transform* mover = Layout::Require(canvas, "Mover");
  uiAnimator = Layout::Require<UIAnimator>(canvas, "Mover");
  icon = Layout::Require<eng::Image>(mover, "Icon");
  messageText = Layout::Require<eng::Text>(mover, "Message");
  oldSPText = Layout::Require<eng::Text>(mover, "SP1");
  newSPText = Layout::Require<eng::Text>(mover, "SP2");
  if (auto* label = Layout::Require<eng::Text>(mover, "SPLabel")) label->text(LTX::Garden_BreederSkillDialog_SPLabel());
  if (eng::Transform* yes = Layout::Require(mover, "YesButton")) {
    ButtonProxy(
        yes->gameObject(), [this] { OnClickYes(); }, LTX::Common_Yes());
  }
  if (eng::Transform* no = Layout::Require(mover, "NoButton")) {
    // Kept, unlike the Yes proxy, because CoOpen and Close switch its back key observing on and
    // off.
    noButton = ButtonProxy(
        no->gameObject(), [this] { OnClickNo(); }, LTX::Common_No());
  }
  // Comes last because Close works on the root and the No button found above.
  Close();
}

// Leaves result untouched, so the answer can still be read after the dialog is hidden.
void BreederSkillDialog::Close() {
  if (UIButton* no = noButton.button()) no->UnobserveBackKey();
  if (root != nullptr) root->SetActive(false);
}

eng::Routine BreederSkillDialog::CoOpen(const MasterData::BSkill* mstBSkill,
                                        const MasterData::BSkillKind* mstBSkillKind, int32_t cosumeSkillPoint) {
  if (root == nullptr || mstBSkill == nullptr || mstBSkillKind == nullptr) co_return;
  root->SetActive(true);
  if (icon != nullptr) icon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, mstBSkillKind->icon()));
  auto game = GameData::current();
  const int32_t points = game != nullptr && game->breederData != nullptr ? game->breederData->skillPoint : 0;
  if (oldSPText != nullptr) oldSPText->text(std::to_string(points));
  // Shows the balance after paying: 5 points at a cost of 2 read 3. The difference is not clamped,
  // so the caller has to see that the points cover the cost.
  if (newSPText != nullptr) newSPText->text(std::to_string(points - cosumeSkillPoint));
  const bool learned =
      game != nullptr && game->breederData != nullptr && game->breederData->IsSkillLearned(mstBSkillKind->id());
  if (messageText != nullptr) {
    // For a kind already learned the question names the next level, so a row of level 2 asks about
    // level 3; otherwise it names the title alone.
    messageText->text(learned
                          ? eng::sys::Format(LTX::Garden_BreederSkillDialog_LvupConfirm(), mstBSkill->title().current,
                                             mstBSkill->level() + 1)
                          : eng::sys::Format(LTX::Garden_BreederSkillDialog_LeanConfirm(), mstBSkill->title().current));
  }
  if (uiAnimator != nullptr) uiAnimator->Open();
  // Observed only while the dialog is open; Close ends it.
  if (UIButton* no = noButton.button()) no->ObserveBackKey(BackKeyObserver::Priority::SceneUIDialog);
  // Reset just before the wait, so an answer left from the last use cannot end the loop at once.
  result = Result::None;
  while (result == Result::None) co_await eng::NextFrame();
  Close();
}

}  // namespace Garden
