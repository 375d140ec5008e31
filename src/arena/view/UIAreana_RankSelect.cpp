/*
 * Shows the rank buttons for the solo arena or the ex-arena, with one flag choosing the save data,
 * the title and the target screen. Opening reads each rank's state from the save again, so
 * progress made in a battle appears on return. A tap writes the rank into the start parameter of
 * the matching enemy screen and then changes to it.
 */
#include "arena/view/UIAreana_RankSelect.h"

#include <string>

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "arena/view/AreanaCtrl.h"
#include "arena/view/UIAreana_EnemySelect.h"
#include "arena/view/UIAreana_ExEnemySelect.h"
#include "engine/core/GameObject.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "savedata/AreanaData.h"
#include "savedata/ExAreanaData.h"
#include "savedata/GameData.h"
#include "ui/UIButton.h"

namespace Areana {

void UIAreana_RankSelect::OnInitialize(eng::GameObject* root) {
  eng::Transform* win = Layout::Require(root->transform(), "win");
  for (size_t i = 0; i < _items.size(); ++i) {
    eng::Transform* node = Layout::Require(win, "RankButton" + std::to_string(i));
    _items[i].button = ButtonProxy(Layout::NodeOf(node), {}, LTX::Common_Rank());
    // Each listener captures its own index, which is the rank number passed on; button 2 opens
    // rank 2.
    if (UIButton* button = _items[i].button.button())
      button->onClick().AddListener([this, i] { OnClickRankButton(static_cast<int32_t>(i)); });
    _items[i].completeIcon = Layout::RequireNode(node, "Complete");
  }
  ButtonProxy close(Layout::RequireNode(win, "CloseButton"),
                    eng::Delegate<void()>::Bind<&UIAreana_RankSelect::OnClickClose>(this));
}

void UIAreana_RankSelect::OnOpen() {
  HeaderUICtrl::SetMenuWinText(_exAreana ? LTX::Areana_ExRankSelect_Title() : LTX::Areana_RankSelect_Title());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  const auto game = GameData::current();
  for (size_t i = 0; i < _items.size(); ++i) {
    // A rank starts out locked and stays so when the save data or its entry is missing.
    bool opened = false;
    bool complete = false;
    const auto rank = static_cast<int32_t>(i);
    if (game && !_exAreana && game->areanaData) {
      if (const auto entry = game->areanaData->RankAt(rank)) {
        opened = entry->opened;
        complete = entry->complete;
      }
    } else if (game && _exAreana && game->exAreanaData) {
      if (const auto entry = game->exAreanaData->RankAt(rank)) {
        opened = entry->opened;
        complete = entry->complete;
      }
    }
    _items[i].button.SetInteractiveWithColor(opened);
    // The complete mark needs an open rank too, so a locked one never shows it.
    if (_items[i].completeIcon) _items[i].completeIcon->SetActive(opened && complete);
  }
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, LTX::Areana_RankSelect_Help(), InfoMessageSpeeker::Nav04);
  // The tutorial leads through the first rank of the solo arena only, so the ex-arena shows no
  // arrow.
  if (!_exAreana && game && game->storyProgress == StoryProgress::SelectEnemy && _items[0].button.button())
    _items[0].button.button()->SetTapArrow();
}

bool UIAreana_RankSelect::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIAreana_RankSelect::OnClickRankButton(int32_t rank) {
  if (_exAreana) {
    // The rank must be stored before the change, because the enemy screen reads it while opening.
    UIAreana_ExEnemySelect::startParam().rank = static_cast<ExAreanaRank>(rank);
    ChangeUI(AreanaCtrl::UILayer_ExEnemySelect);
    return;
  }
  // The championship shares this parameter, so its flag is cleared explicitly; otherwise the enemy
  // screen would list the championship instead of the rank.
  UIAreana_EnemySelect::startParam().championship = false;
  UIAreana_EnemySelect::startParam().rank = static_cast<AreanaRank>(rank);
  ChangeUI(AreanaCtrl::UILayer_EnemySelect);
}

void UIAreana_RankSelect::OnClickClose() {
  ChangeUI(AreanaCtrl::UILayer_Default);
}

}  // namespace Areana
