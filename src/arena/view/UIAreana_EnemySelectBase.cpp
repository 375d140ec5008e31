/*
 * Runs the paged match list that the concrete enemy screens build on. Opening asks the subclass
 * for its list kind and rank, loads the matches and sizes the scroll, whose callbacks then fill
 * the rows and update the arrows. Tapping a row stores its index in the whole list, not in the
 * page, and Next uses that index to confirm the match and start the battle. The subclass hooks
 * supply the rewards, the confirmation and any last step before the scene changes, while the
 * clicking flag keeps a second start from overlapping the first.
 */
#include "arena/view/UIAreana_EnemySelectBase.h"

#include <algorithm>

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneSystem.h"
#include "app/SpriteManager.h"
#include "arena/MatchMasterWrapper.h"
#include "arena/view/UIEnemyItem.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "savedata/ADVData.h"
#include "savedata/AlbumData.h"
#include "savedata/GameData.h"
#include "ui/DialogWindow.h"
#include "ui/InfiniteScroll.h"
#include "ui/UIButton.h"
#include "ui/UIScrollItemsRoot.h"

namespace Areana {

namespace {
void ShowHelp(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav04);
}
}  // namespace

void UIAreana_EnemySelectBase::OnInitialize(eng::GameObject* root) {
  eng::Transform* win = Layout::Require(root->transform(), "win");
  _pageIndexText = Layout::Require<eng::Text>(win, "PageIndex");
  _scroll = Layout::RequireInChildren<InfiniteScroll>(win, "paging enemy list");
  if (_scroll != nullptr) {
    _scroll->Initialize([this](int32_t page, eng::GameObject* node) { OnUpdateScrollItem(page, node); });
    _scroll->onViewItemChange.Add([this](int32_t page) { OnViewItemChange(page); });
    // The page size comes from the layout's first page node. It is kept at 1 or more, because with
    // 0 every page would map to the same matches in OnUpdateScrollItem.
    if (!_scroll->itemList().empty() && _scroll->itemList().front().item != nullptr)
      _uiItemNumInPage = std::max<int32_t>(1, static_cast<int32_t>(_scroll->itemList().front().item->slotCount()));
  }
  _leftArrowButton = ButtonProxy(Layout::RequireNode(win, "LeftArrow"), eng::Delegate<void()>([this] {
                                   // The page limits are checked here too, so a tap on the first
                                   // or last page can't scroll out of range.
                                   if (_pageIndex > 0 && _scroll) _scroll->SetViewItemIndex(_pageIndex - 1);
                                 }));
  _rightArrowButton = ButtonProxy(Layout::RequireNode(win, "RightArrow"), eng::Delegate<void()>([this] {
                                    if (_pageIndex < _pageNum - 1 && _scroll) _scroll->SetViewItemIndex(_pageIndex + 1);
                                  }));
  _closeButton =
      ButtonProxy(Layout::RequireNode(win, "CloseButton"), eng::Delegate<void()>([this] { OnClickClose(); }));
  _progressText = Layout::Require<eng::Text>(win, "WinProgress/Text");
  _nextButton =
      ButtonProxy(Layout::RequireNode(win, "NextButton"),
                  eng::Delegate<void()>::Bind<&UIAreana_EnemySelectBase::OnClickNext>(this), LTX::Common_Fight());
}

void UIAreana_EnemySelectBase::OnOpen() {
  HeaderUICtrl::SetMenuWinText(headerTitle());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  _clicking = false;
  _tutorialTapArrowButton = nullptr;
  const auto game = GameData::current();
  _battleInfoArray = game ? AreanaRule::ListMatches(*game, listKind(), listRank()) : std::vector<BattleInfo>{};
  const auto count = static_cast<int32_t>(_battleInfoArray.size());
  // The page count must be set before the scroll moves, since OnViewItemChange drops any page
  // outside it.
  _pageNum = AreanaRule::PageNum(count, _uiItemNumInPage);
  if (_scroll != nullptr) {
    _scroll->SetMaxScrollItem(_pageNum);
    _scroll->SetViewItemIndex(0);
  }
  if (_progressText)
    _progressText->text(eng::sys::Format(LTX::Areana_EnemySelect_Progress(),
                                         game ? AreanaRule::ClearedNum(*game, listKind(), listRank()) : 0, count));
  ShowHelp(_pageNum > 1 ? LTX::Areana_EnemySelect_MultiPageHelp() : LTX::Areana_EnemySelect_SinglePageHelp());
  // Clears a selection left from an earlier opening, whose index belongs to the old list, and
  // greys Next.
  SetSelectedItem(nullptr);
}

bool UIAreana_EnemySelectBase::OnPushBackKey() {
  OnClickClose();
  return true;
}

// Needs both a screen that opts in through leadsTutorial and a story standing at the enemy choice;
// without save data there is no tutorial.
bool UIAreana_EnemySelectBase::TutorialNow() const {
  const auto game = GameData::current();
  return leadsTutorial() && game && game->storyProgress == StoryProgress::SelectEnemy;
}

void UIAreana_EnemySelectBase::OnUpdateScrollItem(int32_t page, eng::GameObject* node) {
  auto* root = node != nullptr ? node->GetComponent<UIScrollItemsRoot>() : nullptr;
  if (root == nullptr) return;
  const auto game = GameData::current();
  const auto count = static_cast<int32_t>(_battleInfoArray.size());
  for (size_t k = 0; k < root->slotCount(); ++k) {
    auto* row = dynamic_cast<UIEnemyItem*>(root->slot(k));
    if (row == nullptr) continue;
    // Turns page and slot into a list index: with 4 rows a page, slot 1 of page 2 is match 9. If
    // there are 10 matches, slots 2 and 3 of that page are hidden.
    const int32_t index = page * _uiItemNumInPage + static_cast<int32_t>(k);
    if (index >= count) {
      row->SetActive(false);
      continue;
    }
    row->SetActive(true);
    const BattleInfo& info = _battleInfoArray[static_cast<size_t>(index)];
    const Result::MatchMasterWrapper& match = *info._mstWrapper;
    // Showing a match is enough to enter its person in the album; it need not be fought.
    if (match.person() != MasterEnum::Person{} && game && game->albumData) game->albumData->AddPerson(match.person());
    if (row->button()) row->button()->interactable(true);
    row->OnClick([this](UIEnemyItem* tapped) { SetSelectedItem(tapped); });
    if (row->nameText()) row->nameText()->text(match.name());
    if (row->roundText())
      row->roundText()->text(
          eng::sys::Format(LTX::Areana_EnemySelect_EnemyRound(), AreanaRule::RoundNum(match.rounds())));
    if (row->faceIcon())
      row->faceIcon()->sprite(SpriteManager::GetSprite(SpriteAtlasID::Areana, "icon_" + match.chara()));
    if (row->completeIcon()) row->completeIcon()->SetActive(info._cleared);
    if (row->labelReward())
      row->labelReward()->text(info._cleared ? LTX::Areana_EnemySelect_EnemyReward()
                                             : LTX::Areana_EnemySelect_EnemyFirstReward());
    FillRewards(*row, info);
    if (k == 0 && TutorialNow() && row->button()) {
      row->button()->SetTapArrow();
      // Remembers which button carries the arrow, so that CoClickNext can show it again after a
      // refusal.
      _tutorialTapArrowButton = row->button();
    }
    // The cursor is set from the stored index on each fill, so a refilled row doesn't keep the
    // mark of another match.
    row->SetCursor(index == _selectedItem);
  }
}

void UIAreana_EnemySelectBase::OnViewItemChange(int32_t page) {
  if (page < 0 || page >= _pageNum) return;
  _pageIndex = page;
  // Pages count from 0 inside and from 1 on screen: page 0 of 3 reads "1/3".
  if (_pageIndexText) _pageIndexText->text(eng::sys::Format("{0}/{1}", page + 1, std::max(_pageNum, 1)));
  _leftArrowButton.SetActive(page > 0);
  _rightArrowButton.SetActive(page < _pageNum - 1);
}

// Gives null for index -1, for a row the scroll can't supply and for a hidden row, so callers need
// only one check.
UIEnemyItem* UIAreana_EnemySelectBase::RowOf(int32_t index) const {
  if (index < 0 || _scroll == nullptr) return nullptr;
  auto* row = _scroll->GetPageItem<UIEnemyItem>(index);
  return row != nullptr && row->IsActive() ? row : nullptr;
}

void UIAreana_EnemySelectBase::SetSelectedItem(UIEnemyItem* item) {
  // The old cursor is removed before the index changes, because RowOf finds the old row through
  // it.
  if (UIEnemyItem* previous = RowOf(_selectedItem)) previous->SetCursor(false);
  const int32_t index = item ? item->itemIndex() : -1;
  // No item and an index outside the list both count as nothing selected, stored as -1.
  if (index < 0 || index >= static_cast<int32_t>(_battleInfoArray.size())) {
    _selectedItem = -1;
    _nextButton.SetColor(false);
    return;
  }
  _selectedItem = index;
  item->SetCursor(true);
  _nextButton.SetColor(true);
  ShowHelp(_battleInfoArray[static_cast<size_t>(index)]._mstWrapper->helpText());
  if (TutorialNow() && _nextButton.button()) {
    // Once a row is chosen, the tutorial arrow belongs on Next, and that becomes the button to
    // restore.
    _nextButton.button()->SetTapArrow();
    _tutorialTapArrowButton = _nextButton.button();
  }
}

void UIAreana_EnemySelectBase::OnClickNext() {
  if (_clicking) return;
  StartCoroutine(CoClickNext());
}

eng::Routine UIAreana_EnemySelectBase::CoClickNext() {
  _clicking = true;
  const auto game = GameData::current();
  // Next can be tapped with nothing selected, so the player gets a message instead of a battle.
  if (_selectedItem < 0 || _selectedItem >= static_cast<int32_t>(_battleInfoArray.size())) {
    co_await DialogWindow::CoOpenYes(LTX::Areana_EnemySelect_NotSelectedError(), LTX::Common_OK());
    _clicking = false;
    co_return;
  }
  if (game && game->advData && game->advData->goingOn) {
    co_await DialogWindow::CoOpenYes(LTX::Areana_EnemySelect_GoingADVError(), LTX::Common_OK());
    _clicking = false;
    co_return;
  }
  // A copy, because the coroutine waits on dialogs and CoConfirm holds a reference to it;
  // reloading the list can't invalidate it.
  const BattleInfo info = _battleInfoArray[static_cast<size_t>(_selectedItem)];
  bool start = false;
  co_await CoConfirm(info, &start);
  if (!start) {
    // The player declined, so the tutorial arrow is put back on the button that last had it.
    if (TutorialNow() && _tutorialTapArrowButton) _tutorialTapArrowButton->SetTapArrow();
    _clicking = false;
    co_return;
  }
  // Reached only after the confirmation. The match data is filled and the subclass hook run before
  // the scene changes; the clicking flag stays set, and OnOpen clears it at the next visit.
  AreanaRule::FillBattleStart(info._mstWrapper);
  if (game && game->storyProgress == StoryProgress::SelectEnemy) game->storyProgress = StoryProgress::PlayBattle;
  OnBattleStart(info);
  SceneSystem::instance()->ChangeScene(SceneName::Battle);
}

}  // namespace Areana
