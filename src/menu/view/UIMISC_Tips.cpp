#include "menu/view/UIMISC_Tips.h"

#include <algorithm>
#include <string>

#include "app/InfoMessageUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "menu/view/MISCCtrl.h"
#include "menu/view/UITipsItem.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/InfiniteScroll.h"
#include "ui/UIScrollItemsRoot.h"

namespace MISC {

namespace {
void ShowNavigator(const std::string& message) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, message, InfoMessageSpeeker::Nav01);
}
}  // namespace

void UIMISC_Tips::OnInitialize(eng::GameObject* root) {
  eng::Transform* win = Layout::Require(root->transform(), "Mover/Win");
  _pageIndexText = Layout::Require<eng::Text>(win, "PageIndex");
  _leftArrowButton = ButtonProxy(Layout::RequireNodeRecursive(win, "LeftArrow"), [this] {
    if (_pageIndex > 0 && _scroll) _scroll->SetViewItemIndex(_pageIndex - 1);
  });
  _rightArrowButton = ButtonProxy(Layout::RequireNodeRecursive(win, "RightArrow"), [this] {
    if (_pageIndex < _pageNum - 1 && _scroll) _scroll->SetViewItemIndex(_pageIndex + 1);
  });
  _scroll = Layout::RequireInChildren<InfiniteScroll>(win, "paging scroll list");
  if (_scroll != nullptr) {
    _scroll->Initialize([this](int32_t page, eng::GameObject* node) { OnUpdateScrollItem(page, node); });
    _scroll->onViewItemChange.Add([this](int32_t page) { OnViewItemChange(page); });
    if (!_scroll->itemList().empty() && _scroll->itemList().front().item != nullptr)
      _uiItemNumInPage = std::max<int32_t>(1, static_cast<int32_t>(_scroll->itemList().front().item->slotCount()));
  }
  _showButton = ButtonProxy(
      Layout::RequireNodeRecursive(root->transform(), "SelectButton"), [this] { OnClickShow(); },
      LTX::Common_Display());
  _showButton.SetActive(false);
  _tabToggles.SetUp(*this,
                    {LTX::MISC_Tips_Tab1(), LTX::MISC_Tips_Tab2(), LTX::MISC_Tips_Tab3(), LTX::MISC_Tips_Tab4(),
                     LTX::MISC_Tips_Tab5()},
                    [this](int tab) { ChangeTab(static_cast<TabKind>(tab)); });
  ButtonProxy(Layout::RequireNodeRecursive(root->transform(), "CloseButton"),
              [this] { ChangeUI(MISCCtrl::UILayer_Default); });
}

void UIMISC_Tips::OnOpen() {
  _items = BuildTipsLists();
  _tabToggles.Select(static_cast<int>(TabKind::Breeding));
}

void UIMISC_Tips::OnClose() {
  InfoMessageUICtrl::Hide();
}

bool UIMISC_Tips::OnPushBackKey() {
  ChangeUI(MISCCtrl::UILayer_Default);
  return true;
}

void UIMISC_Tips::ChangeTab(TabKind tab) {
  _tabKind = tab;
  const auto count = static_cast<int32_t>(currentItems().size());
  _pageNum = (count + _uiItemNumInPage - 1) / _uiItemNumInPage;
  SetSelectedItem(nullptr);
  if (_scroll != nullptr) {
    _scroll->SetMaxScrollItem(_pageNum);
    _scroll->SetViewItemIndex(0);
  } else {
    OnViewItemChange(0);
  }
}

void UIMISC_Tips::OnUpdateScrollItem(int32_t page, eng::GameObject* node) {
  auto* root = node != nullptr ? node->GetComponent<UIScrollItemsRoot>() : nullptr;
  if (root == nullptr) return;
  const auto count = static_cast<int32_t>(currentItems().size());
  for (size_t k = 0; k < root->slotCount(); ++k) {
    auto* cell = dynamic_cast<UITipsItem*>(root->slot(k));
    if (cell == nullptr) continue;
    const int32_t index = page * _uiItemNumInPage + static_cast<int32_t>(k);
    if (index >= count) {
      cell->SetActive(false);
      continue;
    }
    cell->SetActive(true);
    cell->SetTitle(currentItems()[static_cast<size_t>(index)].title);
    cell->SetCursor(index == _selectedItem);
    cell->OnClick([this](UITipsItem* tapped) { SetSelectedItem(tapped); });
  }
}

void UIMISC_Tips::OnViewItemChange(int32_t page) {
  _pageIndex = page;
  if (_pageIndexText != nullptr) _pageIndexText->text(eng::sys::Format("{0}/{1}", page + 1, std::max(_pageNum, 1)));
  _leftArrowButton.SetActive(page > 0);
  _rightArrowButton.SetActive(page < _pageNum - 1);
}

UITipsItem* UIMISC_Tips::CellOf(int32_t index) const {
  if (index < 0 || _scroll == nullptr) return nullptr;
  auto* cell = _scroll->GetPageItem<UITipsItem>(index);
  return cell != nullptr && cell->IsActive() ? cell : nullptr;
}

void UIMISC_Tips::SetSelectedItem(UITipsItem* item) {
  if (UITipsItem* previous = CellOf(_selectedItem)) previous->SetCursor(false);
  if (item == nullptr) {
    _selectedItem = -1;
    _showButton.SetActive(false);
    InfoMessageUICtrl::Hide();
    return;
  }
  const int32_t index = item->itemIndex();
  const auto count = static_cast<int32_t>(currentItems().size());
  if (index < 0 || index >= count) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, itemNum:{1}", index, count));
    return;
  }
  _selectedItem = index;
  item->SetCursor(true);
  const TipsItem& selected = currentItems()[static_cast<size_t>(index)];
  if (_tabKind == TabKind::Tutorial) {
    if (!_showButton.IsActive()) {
      _showButton.SetActive(true);
      ShowNavigator(LTX::MISC_Tips_Tutorial());
    }
    _showButton.SetColor(selected.tutorialOpened);
    return;
  }
  if (selected.text.empty()) {
    InfoMessageUICtrl::Hide();
    return;
  }
  ShowNavigator(selected.text);
}

void UIMISC_Tips::OnClickShow() {
  if (_tabKind != TabKind::Tutorial || _selectedItem < 0) return;
  const TipsItem& selected = currentItems()[static_cast<size_t>(_selectedItem)];
  if (!selected.tutorialOpened) {
    ShowNavigator(LTX::MISC_Tips_NotOpenedTutorial());
    return;
  }
  IStoryStage::slot().current()->ShowTutorial(selected.tutorial, [] { ShowNavigator(LTX::MISC_Tips_Tutorial()); });
}

}  // namespace MISC
