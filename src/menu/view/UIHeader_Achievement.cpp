/*
 * Runs the achievement screen: it builds the list, pages it, tracks one selected entry and pays
 * rewards. _selectedItem is an index into _achievements, or -1 for none, and the button colours
 * follow what can be received. A click handler checks that there is something to pay and explains
 * in the navigator message if not; otherwise it starts a coroutine that pays, shows a dialog and
 * then calls Repage. Paying can change the list, so the coroutines note the old count and
 * selection beforehand. Closing stores whether a reward is still waiting as the new mark.
 */
#include "menu/view/UIHeader_Achievement.h"

#include <algorithm>

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/Utility.h"
#include "masterdata/Achievement.h"
#include "menu/view/UIAchievementItem.h"
#include "savedata/AchievementData.h"
#include "savedata/GameData.h"
#include "savedata/IFooterDisplay.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"

namespace Header {

namespace {
class AchievementScreenMaker final : public IAchievementScreen::Maker {
 public:
  std::shared_ptr<IAchievementScreen> Make() const override { return std::make_shared<UIHeader_Achievement>(); }
};
// Defined before the registration below because that hands over its address, and variables in one
// file are initialized in order.
const AchievementScreenMaker kMaker{};
[[maybe_unused]] const bool kMakerRegistered = IAchievementScreen::Maker::slot().Register(&kMaker);

void ShowNavigator(const std::string& message) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, message, InfoMessageSpeeker::Nav01);
}
}  // namespace

void UIHeader_Achievement::OnInitialize(eng::GameObject* root) {
  // Registered in every scene with header buttons, on the one node below the header.
  if (_initialized) return;
  _initialized = true;
  eng::GameObject* winNode = Layout::RequireNodeRecursive(root->transform(), "Win");
  if (winNode == nullptr) return;
  eng::Transform* win = winNode->transform();
  eng::Transform* top = root->transform();
  _pager.Initialize(top, win, [this](int32_t page, eng::GameObject* node) { OnUpdateScrollItem(page, node); });
  // This proxy is not kept, as the close button never changes; the two get buttons are kept to be
  // recoloured.
  ButtonProxy(Layout::RequireNodeRecursive(top, "CloseButton"), [this] { OnClickClose(); });
  _getButton = ButtonProxy(
      Layout::RequireNodeRecursive(top, "GetButton"), [this] { OnClickGet(); }, LTX::AchievementUI_GetButton());
  _allGetButton = ButtonProxy(
      Layout::RequireNodeRecursive(top, "AllGetButton"), [this] { OnClickAllGet(); },
      LTX::AchievementUI_GetAllButton());
}

void UIHeader_Achievement::OnOpen() {
  StartCoroutine(CoOpen());
}

eng::Routine UIHeader_Achievement::CoOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::AchievementUI_Title());
  HeaderUICtrl::SetVisibilityButtons(false);
  InitializeAchievements();
  if (IStoryStage& story = *IStoryStage::slot().current();
      story.ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_018, nullptr)) {
    while (story.showingTutorial()) co_await eng::NextFrame();
  }
  ShowNavigator(LTX::AchievementUI_Help());
}

void UIHeader_Achievement::InitializeAchievements() {
  _achievements = AchievementList::MakeAchievementList();
  // Cleared before the pager resets, because filling a page compares each index with _selectedItem
  // to place the cursor.
  SetSelectedItem(nullptr);
  _pager.Reset(static_cast<int32_t>(_achievements.size()));
  _allGetButton.SetColor(AnyClaimable());
}

void UIHeader_Achievement::Repage(int32_t oldSelection, int32_t oldCount) {
  const auto count = static_cast<int32_t>(_achievements.size());
  SetSelectedItem(nullptr);
  // The upper bound is held at 0 so that clamp stays valid for an empty list; a selection of -1
  // also becomes 0.
  const int32_t kept = std::clamp(oldSelection, 0, std::max(count - 1, 0));
  // When the count changed, the page follows the old selection: with 4 cells a page, selection 7
  // in a list shrunk from 8 to 7 is clamped to 6, and 6 / 4 gives page 1. With an unchanged count
  // the current page stays.
  _pager.Reset(count, count != oldCount ? kept / _pager.uiItemNumInPage() : _pager.pageIndex());
  _allGetButton.SetColor(AnyClaimable());
}

void UIHeader_Achievement::OnUpdateScrollItem(int32_t page, eng::GameObject* node) {
  _pager.FillPage<UIAchievementItem>(page, node, static_cast<int32_t>(_achievements.size()),
                                     [this](UIAchievementItem& cell, int32_t index) {
                                       // Cells are refilled as pages change, so the entry, cursor
                                       // and tap action are all set again here.
                                       cell.Set(*_achievements[static_cast<size_t>(index)]);
                                       cell.SetCursor(index == _selectedItem);
                                       cell.OnClick([this](UIAchievementItem* tapped) { SetSelectedItem(tapped); });
                                     });
}

void UIHeader_Achievement::SetSelectedItem(UIAchievementItem* item) {
  // Takes the cursor off the old cell while _selectedItem still names it; there is nothing to do
  // when that row is not shown.
  if (auto* previous = _pager.ShownRow<UIAchievementItem>(_selectedItem)) previous->SetCursor(false);
  if (item == nullptr) {
    _selectedItem = -1;
    _getButton.SetColor(false);
    return;
  }
  const int32_t index = item->itemIndex();
  const auto count = static_cast<int32_t>(_achievements.size());
  if (index < 0 || index >= count) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, _achievements.Count:{1}", index, count));
    return;
  }
  _selectedItem = index;
  item->SetCursor(true);
  // Selecting an unreached entry is allowed; the get button is only coloured as unavailable, and
  // OnClickGet explains why.
  _getButton.SetColor(_achievements[static_cast<size_t>(index)]->canReceive());
}

bool UIHeader_Achievement::AnyClaimable() const {
  return std::any_of(_achievements.begin(), _achievements.end(), [](const auto& entry) { return entry->canReceive(); });
}

void UIHeader_Achievement::OnClickGet() {
  // Nothing is selected after opening or after a payment, so this message is the normal answer to
  // a tap without a choice.
  if (_selectedItem < 0 || _selectedItem >= static_cast<int32_t>(_achievements.size())) {
    ShowNavigator(LTX::AchievementUI_Select());
    return;
  }
  const auto& selected = _achievements[static_cast<size_t>(_selectedItem)];
  if (!selected->canReceive()) {
    ShowNavigator(LTX::AchievementUI_CantReceive());
    eng::Log::Info("Achievement not reached: " + selected->ToString());
    return;
  }
  StartCoroutine(CoClickGet());
}

void UIHeader_Achievement::OnClickAllGet() {
  if (!AnyClaimable()) {
    ShowNavigator(LTX::AchievementUI_NoAchieved());
    return;
  }
  StartCoroutine(CoClickAllGet());
}

eng::Routine UIHeader_Achievement::CoClickGet() {
  // Both values are taken before the payment, since Repage compares the old count with the list as
  // it is afterwards.
  const auto count = static_cast<int32_t>(_achievements.size());
  const int32_t selection = _selectedItem;
  // The flags ask for one level only, with its dialog and with the money display updated.
  co_await CoGetReward(_achievements[static_cast<size_t>(selection)], false, false, false);
  Repage(selection, count);
}

eng::Routine UIHeader_Achievement::CoClickAllGet() {
  const auto count = static_cast<int32_t>(_achievements.size());
  const int32_t selection = _selectedItem;
  // Pays everything in one go and returns the sum, so a single dialog covers all the levels.
  const int64_t gained = AchievementList::PayAllReached(_achievements);
  HeaderUICtrl::UpdateAchievementNewMark();
  if (IFooterDisplay* footer = IFooterDisplay::slot().current()) footer->UpdateMoneyDisplay(true);
  if (gained > 0) {
    co_await DialogWindow::CoOpenYes(
        eng::sys::Format(LTX::AchievementUI_GetRewardAtOnce(), Utility::MakeMoneyText(gained)), LTX::Common_OK());
  }
  Repage(selection, count);
}

// The entry is taken by value so that this coroutine shares ownership of it across the dialog,
// even if the list lets it go.
eng::Routine UIHeader_Achievement::CoGetReward(std::shared_ptr<Achievement> entry, bool recursively, bool withoutDialog,
                                               bool withoutMoneyUIUpdate) {
  while (entry != nullptr && entry->canReceive()) {
    // Read before paying and advancing, so the dialog names the level just paid rather than the
    // next one.
    const MasterData::Achievement* paid = entry->mstData();
    entry->RecieveReward(!withoutMoneyUIUpdate);
    if (!withoutDialog) {
      co_await DialogWindow::CoOpenYes(eng::sys::Format(LTX::AchievementUI_GetReward(), paid->explain().current,
                                                        Utility::MakeMoneyText(paid->reward())),
                                       LTX::Common_OK());
    }
    // Stops when Advance reports that the entry did not move on, or after one level unless
    // recursively is set; otherwise the loop tests whether the next level can be received.
    if (!AchievementList::Advance(_achievements, entry) || !recursively) break;
  }
}

void UIHeader_Achievement::OnClose() {
  InfoMessageUICtrl::Hide();
  HeaderUICtrl::SetVisibilityButtons(true);
  // The flag is stored before the header is told to refresh its mark below.
  if (const auto game = GameData::current(); game != nullptr && game->achievementData != nullptr)
    game->achievementData->newMark = AnyClaimable();
  HeaderUICtrl::UpdateAchievementNewMark();
  _toBeBackLayer->clear();
}

// True reports the key as handled; the back key does the same as the close button.
bool UIHeader_Achievement::OnPushBackKey() {
  OnClickClose();
  return true;
}

// OnClose clears the stored layer name, so it has to be read for the change of layer here.
void UIHeader_Achievement::OnClickClose() {
  // The name the layer was registered under.
  ChangeUI(UILayerName(_toBeBackLayer->c_str()));
}

}  // namespace Header
