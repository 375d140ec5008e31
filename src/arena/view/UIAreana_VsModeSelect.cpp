/*
 * Splits choosing from acting: a mode button only records the choice, moves the cursor, shows the
 * message and enables Next, and Next alone does the routing. Rank and quick match lead to the same
 * team screen and differ only in the match type written to the shared PvP state, while the lottery
 * has its own screen and sets no type. The state is prepared on each opening, before Next can need
 * it.
 */
#include "arena/view/UIAreana_VsModeSelect.h"

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "arena/view/AreanaCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "pvp/PvPSystem.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"

namespace Areana {

void UIAreana_VsModeSelect::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  eng::Transform* buttons = Layout::Require(t, "Mover/Buttons");
  _rankMatchButton = ButtonProxy(Layout::RequireNode(buttons, "RankMatchButton"),
                                 eng::Delegate<void()>::Bind<&UIAreana_VsModeSelect::OnClickRankMatch>(this),
                                 LTX::Areana_PvP_ModeSelect_RankMatchButton());
  _quickMatchButton = ButtonProxy(Layout::RequireNode(buttons, "QuickMatchButton"),
                                  eng::Delegate<void()>::Bind<&UIAreana_VsModeSelect::OnClickQuickMatch>(this),
                                  LTX::Areana_PvP_ModeSelect_QuickMatchButton());
  _gachaButton = ButtonProxy(Layout::RequireNode(buttons, "GachaButton"),
                             eng::Delegate<void()>::Bind<&UIAreana_VsModeSelect::OnClickGacha>(this),
                             LTX::Areana_PvP_ModeSelect_GachaButton());
  // The order must follow SelectType, because Select subtracts one from the type to get the index:
  // RankMatch = 1 lights cursor 0 and Gacha = 3 lights cursor 2.
  _cursors = {Layout::RequireNode(buttons, "RankMatchButton/Cursor"),
              Layout::RequireNode(buttons, "QuickMatchButton/Cursor"),
              Layout::RequireNode(buttons, "GachaButton/Cursor")};
  _nextButton =
      ButtonProxy(Layout::RequireNode(t, "Mover/NextButton"),
                  eng::Delegate<void()>::Bind<&UIAreana_VsModeSelect::OnClickNext>(this), LTX::Common_Decide());
  ButtonProxy(Layout::RequireNode(t, "Mover/CloseButton"),
              eng::Delegate<void()>::Bind<&UIAreana_VsModeSelect::OnClickClose>(this));
}

void UIAreana_VsModeSelect::OnOpen() {
  StartCoroutine(CoOpen());
}

eng::Routine UIAreana_VsModeSelect::CoOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::Areana_PvP_ModeSelect_WinTitle());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  // Next is disabled together with the reset to None, so a choice from an earlier visit cannot be
  // confirmed without a new click.
  _nextButton.SetInteractiveWithColor(false);
  _selectType = SelectType::None;
  SetCursor(-1);
  // Prepared before the tutorial wait, so the state is in place however long the tutorial stays
  // up.
  if (PvP::PvPSystem* pvp = PvP::PvPSystem::instance()) pvp->PrepareState();
  IStoryStage& stage = *IStoryStage::slot().current();
  stage.ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_023, nullptr);
  while (stage.showingTutorial()) co_await eng::NextFrame();
}

bool UIAreana_VsModeSelect::OnPushBackKey() {
  OnClickClose();
  return true;
}

// Shared by the three mode buttons. It may be called repeatedly: the last click wins, since type,
// cursor and message are replaced together.
void UIAreana_VsModeSelect::Select(SelectType type, const std::string& message) {
  _nextButton.SetInteractiveWithColor(true);
  _selectType = type;
  SetCursor(static_cast<int32_t>(type) - 1);
  DisplayInfoMessage(message);
}

void UIAreana_VsModeSelect::OnClickRankMatch() {
  Select(SelectType::RankMatch, LTX::Areana_PvP_ModeSelect_InfoMessageRankMatch());
}

void UIAreana_VsModeSelect::OnClickQuickMatch() {
  Select(SelectType::QuickMatch, LTX::Areana_PvP_ModeSelect_InfoMessageQuickMatch());
}

void UIAreana_VsModeSelect::OnClickGacha() {
  Select(SelectType::Gacha, LTX::Areana_PvP_ModeSelect_InfoMessageGacha());
}

void UIAreana_VsModeSelect::OnClickNext() {
  using MatchType = PvP::PvPSystem::MatchType;
  PvP::PvPSystem* pvp = PvP::PvPSystem::instance();
  switch (_selectType) {
    case SelectType::Gacha: ChangeUI(AreanaCtrl::UILayer_VsGacha); break;
    case SelectType::RankMatch:
    case SelectType::QuickMatch:
      // Tested only for the two match modes, as the lottery needs no PvP state. Without one the
      // screen stays open with the choice intact.
      if (pvp == nullptr || pvp->state() == nullptr) return;
      // The type must be stored before the change of screen, because the matching screen later
      // reads it to choose between the rank and the quick request.
      pvp->SetMatchType(_selectType == SelectType::RankMatch ? MatchType::RankMatch : MatchType::QuickMatch);
      ChangeUI(AreanaCtrl::UILayer_VsDragonSelect);
      break;
    case SelectType::None: break;
  }
}

void UIAreana_VsModeSelect::OnClickClose() {
  ChangeUI(AreanaCtrl::UILayer_Default);
}

// Shows the cursor at the given index and hides the others. No position equals -1, so that value
// hides them all.
void UIAreana_VsModeSelect::SetCursor(int32_t index) {
  for (size_t i = 0; i < _cursors.size(); ++i)
    if (_cursors[i]) _cursors[i]->SetActive(static_cast<int32_t>(i) == index);
}

void UIAreana_VsModeSelect::DisplayInfoMessage(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav04);
}

}  // namespace Areana
