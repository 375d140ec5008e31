/*
 * Lists the player's maps and either starts an adventure with the chosen one or shares it in a
 * post. The forShare flag of the start parameter decides which; it has to be set before the layer
 * opens and is reset on closing. BuildList fills two vectors with matching indices, from which the
 * pager draws its rows. A tap goes through SetSelectedItem, which drives cursor, detail panel and
 * buttons. The buttons start coroutines for the selected index, with _busy holding off a second
 * one, and a discarded or shared map leaves the list through RemoveEntry.
 */
#include "adventure/view/UIWorld_UseMap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "adventure/MapListItem.h"
#include "adventure/MapListItemExternalControl.h"
#include "adventure/URLSchemeUtil.h"
#include "adventure/view/DetailPanel.h"
#include "adventure/view/DetailPanel_Status.h"
#include "adventure/view/UIMapItem.h"
#include "adventure/view/WorldCtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneSystem.h"
#include "engine/codec/Jpeg.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/render/ScreenCapture.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/VarietyParam.h"
#include "savedata/ADVData.h"
#include "savedata/BreederData.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/MapData.h"
#include "savedata/RecordData.h"
#include "savedata/TimeTreasureBoxData.h"
#include "services/FileLayer.h"
#include "services/SocialPosting.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace World {

// Static, so a caller can choose the mode before the layer is opened. OnClose puts the defaults
// back, and a choice therefore holds for one visit.
eng::ProcessStatic<UIWorld_UseMap::StartParam> UIWorld_UseMap::_startParam{};

UIWorld_UseMap::UIWorld_UseMap() = default;
UIWorld_UseMap::~UIWorld_UseMap() = default;

std::string UIWorld_UseMap::ScreenShotPath() {
  return (std::filesystem::path(eng::Application::persistentDataPath()) / ScreenShotFileName).string();
}

// Scales to ScreenShotMaxWidth at the same proportions and never enlarges, as the rate is capped
// at 1. Fractions are cut off: at a rate of 0.5 a 1081 by 1921 screen becomes 540 by 960. A width
// of 0 skips the division and keeps the rate at 1.
std::pair<int32_t, int32_t> UIWorld_UseMap::ScreenShotSize(int32_t screenWidth, int32_t screenHeight) {
  const float rate = screenWidth > 0 ? std::min(ScreenShotMaxWidth / static_cast<float>(screenWidth), 1.f) : 1.f;
  eng::Log::Info("ShurinkRate: " + std::to_string(rate));
  return {static_cast<int32_t>(static_cast<float>(screenWidth) * rate),
          static_cast<int32_t>(static_cast<float>(screenHeight) * rate)};
}

void UIWorld_UseMap::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  eng::Transform* win = Layout::Require(t, "Win");
  _pager.Initialize(t, win, [this](int32_t page, eng::GameObject* node) { FillPage(page, node); });
  // The panels sit at their category's own index, and SetSelectedItem passes a map's category as
  // the index to open. A new category needs its panel placed here in the same way.
  _detailPanels[static_cast<size_t>(MasterEnum::MapCategory::Cave)] =
      std::make_unique<MapList::DetailPanel_Cave>(Layout::RequireNode(win, "BG/Cave"));
  _detailPanels[static_cast<size_t>(MasterEnum::MapCategory::Special)] =
      std::make_unique<MapList::DetailPanel_Special>(Layout::RequireNode(win, "BG/Special"));
  _detailPanels[static_cast<size_t>(MasterEnum::MapCategory::Ability)] =
      std::make_unique<MapList::DetailPanel_Ability>(Layout::RequireNode(win, "BG/Ability"));
  _titleRoot = Layout::RequireNode(win, "Title");
  _titleText = Layout::Require<eng::Text>(win, "Title/Text");
  ButtonProxy(Layout::RequireNodeRecursive(t, "CloseButton"), [this] { ChangeUI(WorldCtrl::UILayer_Default); });
  _useButton = ButtonProxy(Layout::RequireNodeRecursive(t, "UseButton"), [this] { OnClickUse(); });
  _discardButton = ButtonProxy(Layout::RequireNodeRecursive(t, "DiscardButton"), [this] { OnClickDiscard(); });
  _twLogoutButton = ButtonProxy(Layout::RequireNodeRecursive(t, "TWLogoutButton"), [this] { OnClickLogout(); });
  if (auto* empty = Layout::RequireRecursive<eng::Text>(t, "EmptyText")) {
    empty->text(LTX::Common_EmptyList());
    _emptyText = empty->gameObject();
  }
}

void UIWorld_UseMap::OnOpen() {
  // CoUse leaves the flag set when it changes the scene, so it has to be cleared on opening or the
  // buttons would not react.
  _busy = false;
  HeaderUICtrl::SetMenuWinText(LTX::World_UseMap_WinTitle());
  // The same button serves both modes and changes its label. Discarding belongs to the use mode
  // and logging out to the share mode; each is hidden in the other.
  if (startParam().forShare) {
    _useButton.SetText(LTX::World_UseMap_ShareButton());
    _discardButton.SetActive(false);
    _twLogoutButton.SetActive(true);
    _twLogoutButton.SetText(LTX::World_UseMap_TWLogoutButton());
    IStoryStage::slot().current()->ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_017, nullptr);
  } else {
    _useButton.SetText(LTX::World_UseMap_UseButton());
    _discardButton.SetActive(true);
    _discardButton.SetText(LTX::World_UseMap_DropButton());
    _twLogoutButton.SetActive(false);
  }
  BuildList();
  ShowNavigator(LTX::World_UseMap_Help());
}

void UIWorld_UseMap::OnClose() {
  // Back to the defaults, so a later opening that sets nothing does not find the share mode of
  // this visit.
  startParam() = StartParam();
  GameData::Save();
}

bool UIWorld_UseMap::OnPushBackKey() {
  ChangeUI(WorldCtrl::UILayer_Default);
  return true;
}

// Rebuilds the rows from the inventory. _mapItems and _maps must keep the same length and order,
// because an index taken from a row is used on both; anything that adds, drops or sorts has to do
// it to the two together.
void UIWorld_UseMap::BuildList() {
  _mapItems.clear();
  _maps.clear();
  const auto game = GameData::current();
  const bool forShare = startParam().forShare;
  auto control = std::make_shared<MapList::MapListItemExternalControl_Typical>(forShare);
  if (game != nullptr && game->inventory != nullptr) {
    for (const std::shared_ptr<MapData>& map : game->inventory->_mapList) {
      if (map == nullptr) continue;
      // Sharing offers neither maps already shared nor maps that were themselves received through
      // a share.
      if (forShare && (map->shared || map->earnReason == MapEarnReason::Share)) continue;
      auto entry = MapList::MapListItem::Create(map, control);
      if (entry == nullptr) continue;
      _mapItems.push_back(std::move(entry));
      _maps.push_back(map);
    }
  }
  // Turns the inventory's order round, so the map stored last stands at the top: A, B, C are
  // listed as C, B, A.
  std::reverse(_mapItems.begin(), _mapItems.end());
  std::reverse(_maps.begin(), _maps.end());
  // Cleared before the pager is reset, since FillPage compares this index when it draws the
  // cursors.
  _selectedItem = -1;
  _pager.Reset(itemNum());
  SceneObjectExtension::SetActiveAsSafe(_emptyText, _mapItems.empty());
  SetSelectedItem(-1);
}

void UIWorld_UseMap::FillPage(int32_t page, eng::GameObject* node) {
  _pager.FillPage<UIMapItem>(page, node, itemNum(), [this](UIMapItem& row, int32_t index) {
    MapList::MapListItem& entry = *_mapItems[static_cast<size_t>(index)];
    row.SetIcon(entry.iconName());
    row.SetMarks(entry.newMark(), entry.shareMark(), entry.givenMark());
    row.SetCursor(index == _selectedItem);
    if (UIButton* button = row.button()) {
      // A row node may be filled again for another page. Its old listener has to go first, or one
      // tap would select the earlier index as well.
      button->onClick().RemoveAllListeners();
      button->onClick().AddListener([this, index] { SetSelectedItem(index); });
    }
  });
}

// Selects a row, or with -1 clears the selection and everything that depends on it. Valid values
// run from -1 to count - 1: with three maps 2 is accepted, while 3 and -2 are logged and leave the
// present selection as it is.
void UIWorld_UseMap::SetSelectedItem(int32_t index) {
  InfiniteScroll* scroll = _pager.scroll();
  // Gives null for -1 and where the scroll has no row for the index, so each use below tests it;
  // the selection itself does not depend on the row being drawn.
  const auto rowOf = [scroll](int32_t i) { return scroll && i >= 0 ? scroll->GetPageItem<UIMapItem>(i) : nullptr; };
  const int32_t count = itemNum();
  if (index >= count || index < -1) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, itemsNum:{1}", index, count));
    return;
  }
  // The old cursor goes off before the new one goes on, so tapping the selected row again leaves
  // it marked.
  if (UIMapItem* previous = rowOf(_selectedItem)) previous->SetCursor(false);
  if (index < 0) {
    _selectedItem = -1;
    _useButton.SetInteractive(false);
    _discardButton.SetInteractive(false);
    for (auto& panel : _detailPanels)
      if (panel) panel->SetActive(false);
    SceneObjectExtension::SetActiveAsSafe(_titleRoot, false);
    return;
  }
  _selectedItem = index;
  MapList::MapListItem& entry = *_mapItems[static_cast<size_t>(index)];
  UIMapItem* row = rowOf(index);
  // The mark is cleared in the entry as well as on the row. With the row alone, FillPage would
  // draw it again on the next fill.
  if (entry.newMark()) {
    entry.newMark(false);
    if (row) row->SetNewMark(false);
  }
  ShowNavigator(entry.helpText());
  if (row) row->SetCursor(true);
  _useButton.SetInteractive(true);
  _discardButton.SetInteractive(true);
  // Affects only the colour. The button stays pressable for a map that can't be used, because the
  // press leads to CoUse, which explains the reason.
  _useButton.SetColor(startParam().forShare || entry.canUse());
  MapList::DetailPanel::OpenOf(_detailPanels, static_cast<size_t>(entry.data().category), entry);
  SceneObjectExtension::SetActiveAsSafe(_titleRoot, true);
  if (_titleText) _titleText->text(entry.detailTitle());
}

void UIWorld_UseMap::OnClickUse() {
  // The selection may be empty and a coroutine may still be waiting at a dialog; either way the
  // press is ignored. The coroutines rely on this check and use the index without testing it
  // again.
  if (_busy || _selectedItem < 0) return;
  StartCoroutine(startParam().forShare ? CoShare(_selectedItem) : CoUse(_selectedItem));
}

void UIWorld_UseMap::OnClickDiscard() {
  if (_busy || _selectedItem < 0 || startParam().forShare) return;
  StartCoroutine(CoDiscard(_selectedItem));
}

void UIWorld_UseMap::OnClickLogout() {
  if (_busy || !startParam().forShare) return;
  StartCoroutine(CoLogout());
}

void UIWorld_UseMap::ShowNavigator(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav02);
}

// Takes a row out of the list on screen only; the inventory is the caller's business. Any entry,
// reference or index held from before is invalid afterwards.
void UIWorld_UseMap::RemoveEntry(int32_t index) {
  if (index < 0 || index >= itemNum()) return;
  _mapItems.erase(_mapItems.begin() + index);
  _maps.erase(_maps.begin() + index);
  _selectedItem = -1;
  // Stays near the removed row. Removing index 4 of 5 gives 3, which with two rows a page is page
  // 1. When the list becomes empty, min gives -1 and max lifts it to 0, so the first page is
  // shown.
  const int32_t nearest = std::max(std::min(index, itemNum() - 1), 0);
  _pager.Reset(itemNum(), nearest / _pager.uiItemNumInPage());
  SceneObjectExtension::SetActiveAsSafe(_emptyText, _mapItems.empty());
  SetSelectedItem(-1);
}

// Confirms, pays, and sends the dragon off to a single destination made from the map. Nothing is
// changed before the player answers yes; after that there is no way back out of the steps.
eng::Routine UIWorld_UseMap::CoUse(int32_t index) {
  const auto game = GameData::current();
  if (game == nullptr || game->advData == nullptr) co_return;
  MapList::MapListItem& entry = *_mapItems[static_cast<size_t>(index)];
  if (!entry.canUse()) {
    if (const auto reason = entry.GetCannotUseReasonText()) DialogWindow::OpenYes(*reason, LTX::Common_OK());
    co_return;
  }
  _busy = true;
  co_await DialogWindow::CoOpenYesNo(eng::sys::Format(LTX::World_UseMap_UseConfirm(), entry.name()));
  if (DialogWindow::result() != DialogWindow::Result::Yes) {
    _busy = false;
    co_return;
  }
  const std::shared_ptr<MapData> map = _maps[static_cast<size_t>(index)];
  bool discountApplied = false;
  // The cost is read once, before ConsumeMapDiscount changes the discount's state. A map that
  // costs nothing leaves the discount for another time.
  const int32_t cost = entry.moneyCost();
  if (cost > 0) {
    game->ConsumeMoney(cost);
    if (game->timeTreasureBoxData && game->timeTreasureBoxData->mapDiscountable) {
      game->timeTreasureBoxData->ConsumeMapDiscount();
      discountApplied = true;
    }
  }
  auto dest = std::make_shared<ADVData::Destination>();
  dest->mapUID = map->UID;
  // The destination carries its own duplicate of the map, which the results later read for the
  // cave, the use count and the episode search.
  dest->mapDataCopy = map->Duplicate();
  dest->takeTime = entry.timeCost();
  dest->InitializeBalloon(dest->takeTime, *map);
  dest->startTime = GameClock::Now();
  dest->status = ADVData::DestStatus::Going;
  dest->mapDiscountApplied = discountApplied;
  game->advData->StartADV({dest});
  // Saved before the scene changes, so the payment and the started adventure are stored together.
  GameData::Save();
  SceneSystem::instance()->ChangeScene(SceneName::ADV);
}

eng::Routine UIWorld_UseMap::CoDiscard(int32_t index) {
  const auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr) co_return;
  // A copy, because RemoveEntry destroys the entry while the closing dialog still needs its name.
  const std::string name = _mapItems[static_cast<size_t>(index)]->name();
  _busy = true;
  co_await DialogWindow::CoOpenYesNo(eng::sys::Format(LTX::World_UseMap_DropConfirm(), name));
  if (DialogWindow::result() == DialogWindow::Result::Yes) {
    // The UID is read from _maps before RemoveEntry erases that element; the other way round the
    // index would mean the following map.
    game->inventory->RemoveMapData(_maps[static_cast<size_t>(index)]->UID.value_or(""));
    RemoveEntry(index);
    DialogWindow::OpenYes(eng::sys::Format(LTX::World_UseMap_DoneDrop(), name), LTX::Common_OK());
  }
  _busy = false;
}

// Checks the limits, asks, builds the link, takes a screenshot and posts. The map and the counters
// change only after the post reports OK, so each earlier exit leaves them as they were.
eng::Routine UIWorld_UseMap::CoShare(int32_t index) {
  const auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr) co_return;
  // An own shared_ptr keeps the map valid after RemoveEntry has dropped it from _maps, and through
  // the long wait for the post.
  const std::shared_ptr<MapData> map = _maps[static_cast<size_t>(index)];
  const std::string name = _mapItems[static_cast<size_t>(index)]->name();
  if (map->shared) {
    DialogWindow::OpenYes(LTX::World_UseMap_CannotShareReason_Shared(), LTX::Common_OK());
    co_return;
  }
  const int32_t skill =
      game->breederData ? game->breederData->GetSkillEffValue(MasterEnum::BSkillKind::BSkillKind_MapShare) : 0;
  // The breeder's skill raises the limit: with a limit of 3, a skill value of 1 and 2 shares made,
  // 2 are left. The confirmation shows this number before the share is counted.
  const int32_t left = VarietyParam::instance().MapShareLimitNum + skill - game->GetMapShareCount();
  if (left <= 0) {
    DialogWindow::OpenYes(LTX::World_UseMap_CannotShareReason_Limit(), LTX::Common_OK());
    co_return;
  }
  _busy = true;
  co_await DialogWindow::CoOpenYesNo(eng::sys::Format(LTX::World_UseMap_ShareConfirm(), name, left));
  if (DialogWindow::result() != DialogWindow::Result::Yes) {
    _busy = false;
    co_return;
  }
  const std::optional<std::string> link = URLSchemeUtil::Encode(*map);
  if (!link) {
    DialogWindow::OpenYes(LTX::World_UseMap_EncodeError(), LTX::Common_OK());
    _busy = false;
    co_return;
  }
  const std::string postMsg = eng::sys::Format(LTX::World_UseMap_PostMsg(), name, *link);
  eng::Log::Info("PostMsg:" + postMsg);
  // size() counts bytes, not characters, so text outside ASCII is logged as longer than it looks.
  eng::Log::Info("PostMsg.Length: " + std::to_string(postMsg.size()));
  const std::string path = ScreenShotPath();
  eng::Log::Info("ScreenShotPath: " + path);
  // The picture has to be written before the post, which is given its path as a file URL.
  co_await CoWriteScreenShot(path);
  co_await _twitterWork.CoUpdate(postMsg, std::nullopt, "file://" + path);
  if (_twitterWork.lastResult() != TwitterWork::Result::OK) {
    _busy = false;
    co_return;
  }
  map->usableCount = 2;
  map->shared = true;
  if (map->UID) game->inventory->AddMapBlackList(*map->UID);
  if (game->recordData) ++game->recordData->mapShareNum;
  ++game->mapShareCount;
  GameData::Save();
  // The map stays in the inventory and leaves only this list; its shared flag keeps BuildList from
  // offering it again.
  RemoveEntry(index);
  DialogWindow::OpenYes(LTX::World_UseMap_DonePost(), LTX::Common_OK());
  _busy = false;
}

// The path is taken by value, so the coroutine holds its own copy while it is suspended.
eng::Routine UIWorld_UseMap::CoWriteScreenShot(std::string path) {
  // Capturing waits for the end of the frame, when the picture is fully drawn; earlier it could
  // hold a half-finished one.
  co_await eng::WaitForEndOfFrame();
  const eng::ScreenCapture::Picture screen = eng::ScreenCapture::Capture();
  const auto [width, height] = ScreenShotSize(screen.width, screen.height);
  // A screen already within the width limit is encoded as it is, without the cost of resizing.
  const eng::ScreenCapture::Picture scaled =
      screen.width == width && screen.height == height ? screen : eng::ScreenCapture::Resize(screen, width, height);
  const std::vector<uint8_t> jpeg = eng::codec::Jpeg::EncodeRgb(scaled.width, scaled.height, scaled.rgb);
  if (const auto written = FileLayer::slot().current()->WriteAtomically(path, std::span<const uint8_t>(jpeg));
      !written) {
    eng::Log::Error("the screenshot could not be written: " + written.error);
  }
}

eng::Routine UIWorld_UseMap::CoLogout() {
  _busy = true;
  co_await DialogWindow::CoOpenYesNo(LTX::World_UseMap_TWLogout());
  if (DialogWindow::result() != DialogWindow::Result::No) {
    SocialPosting& kit = SocialPosting::instance();
    // Logout is called only with a session open; the closing message appears in both cases.
    if (kit.isLoggedIn()) kit.Logout();
    DialogWindow::OpenYes("Twitterからログアウトしました", LTX::Common_OK());
  }
  _busy = false;
}

}  // namespace World
