/*
 * Runs the main screen of an adventure. OnInitialize looks up the nodes and wires the buttons;
 * OnOpen then takes the scene's destination, shares it with the item entries and registers Tick,
 * which OnClose must remove again. The time display changes through UpdateTimeUI, while Tick turns
 * the clock hands. Actions that ask first run as coroutines: they wait for the dialog, check the
 * state again and save the game before moving on. The item window takes turns with the header and
 * status buttons.
 */
#include "adventure/view/UIADV_Default.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "adventure/ADVTimeKeeper.h"
#include "adventure/view/ADVCtrl.h"
#include "adventure/view/ADVDragonCtrl.h"
#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "app/HeaderUICtrl.h"
#include "app/ImageExtension.h"
#include "app/SceneSystem.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/AppTicker.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/Utility.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace ADV {

namespace {
ADVCtrl* Scene() {
  return UILayer::GetParentScene<ADVCtrl>();
}

bool InPlayAdvTutorial() {
  const auto game = GameData::current();
  return game && game->storyProgress == StoryProgress::PlayAdv;
}

// "m:ss" without the formatter's allocations: the gauge text changes every second.
std::string TimeText(int32_t seconds) {
  seconds = std::max(0, seconds);
  char buffer[24];
  // The digits get 12 characters; the largest int32_t gives 35791394 minutes, 8 digits, so the
  // colon and the two second digits still fit in the buffer. 125 seconds become "2:05" and 3600
  // become "60:00", as hours are not split off.
  char* end = std::to_chars(buffer, buffer + 12, seconds / 60).ptr;
  *end++ = ':';
  *end++ = static_cast<char>('0' + (seconds % 60) / 10);
  *end++ = static_cast<char>('0' + seconds % 10);
  return std::string(buffer, static_cast<size_t>(end - buffer));
}
}  // namespace

std::optional<std::string> UIADV_Default::ItemWin::Item::confirmMessage() const {
  if (!autoTapItem()) return std::nullopt;
  return eng::sys::Format(LTX::ADV_ItemUseConfirm(), _mstItem ? _mstItem->name() : std::string());
}

void UIADV_Default::InfoBar::Appear(const std::string& text) {
  SetText(text);
  if (_root) _root->SetActive(true);
}
void UIADV_Default::InfoBar::Disappear() {
  if (_root) _root->SetActive(false);
}
void UIADV_Default::InfoBar::SetText(const std::string& text) {
  if (_text) _text->text(text);
}

void UIADV_Default::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  eng::Transform* win = Layout::Require(t, "win");
  _guageImage = Layout::Require<eng::Image>(win, "TimeGuage/time_gauge_bar");
  _guageFlashImage = Layout::Require<eng::Image>(win, "TimeGuage/time_gauge_bar/flash");
  _remainTimeText = Layout::Require<eng::Text>(win, "TimeGuage/RemainTime");
  _startTimeText = Layout::Require<eng::Text>(win, "TimeGuage/StartTime");
  ButtonProxy(Layout::RequireNode(win, "CancelButton"),
              eng::Delegate<void()>::Bind<&UIADV_Default::OnClickCancel>(this), LTX::ADV_CancelButton());
  ButtonProxy(Layout::RequireNode(win, "AdvanceButton"),
              eng::Delegate<void()>::Bind<&UIADV_Default::OnClickTimeAdvance>(this), LTX::ADV_AdvanceButton());
  _freeMarkRoot = Layout::RequireNode(win, "AdvanceButton/free_mark");
  ButtonProxy(Layout::RequireNode(win, "ItemButton"),
              eng::Delegate<void()>::Bind<&UIADV_Default::OnClickOpenItemWin>(this), LTX::ADV_ItemButton());
  _clockHandMin = Layout::Require(win, "TimeGuage/time_gauge/clock_hands/hand_m");
  _clockHandHour = Layout::Require(win, "TimeGuage/time_gauge/clock_hands/hand_h");

  eng::Transform* itemWin = Layout::Require(t, "ItemWin");
  _itemWin._root = Layout::NodeOf(itemWin);
  for (size_t i = 0; i < _itemWin._items.size(); ++i) {
    ItemWin::Item& item = _itemWin._items[i];
    // Position and kind are tied by WindowOrder: node "Item0" gets its first kind, and the item
    // ID, master row and icon follow from that.
    item.kind = ADVItemRule::WindowOrder[i];
    item._itemID = ADVItemRule::ItemID(item.kind);
    item._mstItem = MasterData::Item::Select(item._itemID);
    eng::Transform* node = Layout::Require(itemWin, "Item" + std::to_string(i));
    item._root = Layout::NodeOf(node);
    item._icon = Layout::Require<eng::Image>(node, "Image");
    item._numText = Layout::Require<eng::Text>(node, "Text");
    item._usedMarkRoot = Layout::RequireNode(node, "UsedMark");
    item._button = ButtonProxy(item._root);
    if (item._button.button() != nullptr) {
      // Listeners already on the button are dropped first, so one tap calls OnClickUseItem once.
      // The new one keeps the index and looks the entry up at the click.
      item._button.button()->onClick().RemoveAllListeners();
      item._button.button()->onClick().AddListener([this, i] { OnClickUseItem(_itemWin._items[i], false); });
    }
    if (item._icon != nullptr && item._mstItem != nullptr) {
      ImageExtension::SetSpriteAndAdjustSize(
          item._icon, SpriteManager::GetSprite(SpriteAtlasID::IconsB, item._mstItem->iconName()));
      if (auto* rect = item._icon->gameObject()->GetComponent<eng::RectTransform>())
        rect->anchoredPosition(AppConst::ItemIconOffset);
    }
  }
  _itemWin._closeButton =
      ButtonProxy(Layout::RequireNode(itemWin, "CloseButton"),
                  eng::Delegate<void()>::Bind<&UIADV_Default::OnClickCloseItemWin>(this), LTX::Common_Cancel());
  _infoText = Layout::Require<eng::Text>(t, "info_win/Text");
  _itemUseStatsText = Layout::Require<eng::Text>(t, "ItemStatusInfo");
  _statusButton = ButtonProxy(Layout::RequireNode(t, "StatusButton"), {}, std::nullopt);
  if (_statusButton.button() != nullptr) {
    _statusButton.button()->onClick().RemoveAllListeners();
    _statusButton.button()->onClick().AddListener([this] { ChangeUI(ADVCtrl::UILayer_Destination); });
  }
  eng::Transform* info = Layout::Require(t, "Info");
  _infoBar._root = Layout::NodeOf(info);
  _infoBar._text = Layout::Require<eng::Text>(info, "Text");
  _infoBar.Disappear();
}

void UIADV_Default::OnOpen() {
  HeaderUICtrl::SetVisibilityButtons(true);
  SetStatusButtonVisibility(true);
  ADVCtrl* scene = Scene();
  _destData = scene ? scene->destData() : nullptr;
  for (ItemWin::Item& item : _itemWin._items) item._destData = _destData;
  if (_destData != nullptr) {
    if (_infoText) _infoText->text(eng::sys::Format(LTX::ADV_Title(), _destData->GetADVName()));
    // takeTime counts minutes: 90 is passed on as 5400 seconds.
    if (_startTimeText) _startTimeText->text(Utility::MakeTimeStrFromSeconds(_destData->takeTime * 60));
  }
  if (AppTicker* ticker = AppTicker::instance())
    _tickerID = ticker->Add(AppTicker::TickFunc::Bind<&UIADV_Default::Tick>(this));
  if (_itemWin._root) _itemWin._root->SetActive(false);
  eng::SetColorAlpha(_guageFlashImage, 0.f);
  if (_freeMarkRoot) _freeMarkRoot->SetActive(true);
  // UpdateTimeUI returns early when the seconds match those last shown; -1 makes the first call
  // write the text and the fill, even if the last visit ended on the same number.
  _shownRemainSeconds = -1;
  // Rounded up, so 59.2 seconds left read 1:00, and 0:00 waits until nothing remains.
  if (scene != nullptr) UpdateTimeUI(static_cast<int32_t>(std::ceil(scene->remainSeconds())));
  UpdateItemUseStatsText();
  if (InPlayAdvTutorial())
    IStoryStage::slot().current()->ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_004, nullptr);
  const auto game = GameData::current();
  if (game && game->enabledADVAutoTap()) {
    StartAutoTapInfo();
  } else {
    _infoBar.Disappear();
  }
}

void UIADV_Default::OnClose() {
  // The ticker would otherwise keep calling Tick on a closed screen, and the flash tween below
  // would go on writing to its image.
  if (AppTicker* ticker = AppTicker::instance()) ticker->Remove(_tickerID);
  _tickerID = AppTicker::InvalidTickerID;
  _flashAnimation.Kill();
  DialogWindow::Close();
  HeaderUICtrl::SetVisibilityButtons(false);
}

bool UIADV_Default::OnPushBackKey() {
  if (itemWinShown()) {
    OnClickCloseItemWin();
    return true;
  }
  OnClickCancel();
  return false;
}

bool UIADV_Default::itemWinShown() const {
  return _itemWin._root != nullptr && _itemWin._root->activeSelf();
}

void UIADV_Default::Tick() {
  const ADVCtrl* scene = Scene();
  if (scene == nullptr) return;
  const float base = scene->animationBaseLineTPS();
  // The tap rate is measured against the scene's base line and capped at 10 times it. At twice the
  // base the minute hand turns 2 * 90 + 45 = 225 degrees a second, without taps 45, at the cap
  // 945. A base of zero or less counts as no taps.
  const float rate = base > 0.f ? std::min(scene->tapPerSecond() / base, 10.f) : 0.f;
  const float degrees = (rate * 90.f + 45.f) * eng::Time::deltaTime();
  if (_clockHandMin) {
    eng::Vector3 e = _clockHandMin->localEulerAngles();
    _clockHandMin->localEulerAngles({e.x, e.y, e.z - degrees});
  }
  if (_clockHandHour) {
    eng::Vector3 e = _clockHandHour->localEulerAngles();
    // One twelfth of the minute hand's step, as on a real clock: 225 degrees a second there give
    // 18.75 here.
    _clockHandHour->localEulerAngles({e.x, e.y, e.z - degrees / 12.f});
  }
}

void UIADV_Default::UpdateTimeUI(int32_t remainSeconds) {
  // Calls within the same second end here, which spares building the text again.
  if (remainSeconds == _shownRemainSeconds) return;
  _shownRemainSeconds = remainSeconds;
  if (_remainTimeText) _remainTimeText->text(TimeText(remainSeconds));
  const float fill = ADVTimeKeeper::GaugeFill(remainSeconds, _destData ? _destData->takeTime : 0);
  if (_guageImage) _guageImage->fillAmount(fill);
  // Kept at the same fill as the bar, so a flash covers just the filled part.
  if (_guageFlashImage) _guageFlashImage->fillAmount(fill);
}

void UIADV_Default::FlashGuage() {
  if (_guageFlashImage == nullptr) return;
  // A flash still running is stopped and the new one starts over. It follows half a sine wave over
  // 0.25 seconds: alpha is 0 at the start, 0.8 in the middle and 0 again at the end, so no
  // separate fade-out is needed.
  _flashAnimation.Kill();
  eng::Image* flash = _guageFlashImage;
  _flashAnimation = eng::Tween::Value(
      0.f, 1.f, 0.25f, [flash](float t) { eng::SetColorAlpha(flash, 0.8f * std::sin(std::numbers::pi_v<float> * t)); });
}

void UIADV_Default::UpdateItemUseStatsText() {
  if (_itemUseStatsText) _itemUseStatsText->text(_destData ? ADVItemRule::ItemUseStatsText(*_destData) : "");
}

void UIADV_Default::UpdateItemWinContents() {
  const auto game = GameData::current();
  for (ItemWin::Item& item : _itemWin._items) {
    const int32_t held = game && game->inventory ? game->inventory->GetItemNum(item._itemID) : 0;
    if (item._numText) item._numText->text(eng::sys::Format("x{0}", held));
    item._button.SetColor(held > 0);
    if (item._usedMarkRoot) item._usedMarkRoot->SetActive(item.isUsing());
  }
}

void UIADV_Default::SetStatusButtonVisibility(bool visible) {
  _statusButton.SetActive(visible);
}

void UIADV_Default::OnClickOpenItemWin() {
  // The button works as a toggle. On opening, the contents are refreshed, since counts and marks
  // may have changed while the window was hidden.
  if (itemWinShown()) {
    OnClickCloseItemWin();
    return;
  }
  if (_itemWin._root) _itemWin._root->SetActive(true);
  UpdateItemWinContents();
  HeaderUICtrl::SetVisibilityButtons(false);
  SetStatusButtonVisibility(false);
}

void UIADV_Default::OnClickCloseItemWin() {
  HeaderUICtrl::SetVisibilityButtons(true);
  SetStatusButtonVisibility(true);
  if (_itemWin._root) _itemWin._root->SetActive(false);
}

// Uses one item, asking first for auto-tap items. The first call then just starts
// CoUseAutoTapItem, which calls back with skipConfirmation set after a Yes, so the checks run
// again on the state after the dialog. `item` must be an element of `_itemWin._items`, because its
// index is worked out from its address.
void UIADV_Default::OnClickUseItem(ItemWin::Item& item, bool skipConfirmation) {
  const auto game = GameData::current();
  if (_destData == nullptr || game == nullptr || game->inventory == nullptr) return;
  if (item.isUsing() || game->inventory->GetItemNum(item._itemID) <= 0) return;
  if (item.autoTapItem() && !skipConfirmation) {
    StartCoroutine(CoUseAutoTapItem(static_cast<int32_t>(&item - _itemWin._items.data())));
    return;
  }
  // A refusal leaves before the save, the effect and the sound.
  if (!ADVItemRule::Use(item.kind, *_destData)) return;
  if (item._usedMarkRoot) item._usedMarkRoot->SetActive(true);
  GameData::Save();
  if (ADVDragonCtrl* dragon = ADVDragonCtrl::instance()) {
    if (EffectManager* effects = EffectManager::instance())
      effects->Play(MasterEnum::Effect::GardenItemUse, dragon->GetEffectPlayPos());
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::UseADVItem);
  UpdateItemUseStatsText();
  UpdateItemWinContents();
  if (item.autoTapItem() && game->enabledADVAutoTap()) StartAutoTapInfo();
}

eng::Routine UIADV_Default::CoUseAutoTapItem(int32_t index) {
  // Looked up here from the index: the array is a member of fixed size, so the reference stays
  // good across the wait as long as the screen exists.
  ItemWin::Item& item = _itemWin._items[static_cast<size_t>(index)];
  co_await DialogWindow::CoOpenYesNo(item.confirmMessage().value_or(""));
  if (DialogWindow::result() == DialogWindow::Result::Yes) OnClickUseItem(item, true);
}

void UIADV_Default::StartAutoTapInfo() {
  _infoBar.Appear(ADVItemRule::AutoTapRemainText());
  StartCoroutine(CoUpdateAutoTapInfoText());
}

// Rewrites the countdown about ten times a second and ends itself, hiding the bar, once auto-tap
// is no longer enabled or there is no game.
eng::Routine UIADV_Default::CoUpdateAutoTapInfoText() {
  while (true) {
    const auto game = GameData::current();
    if (!game || !game->enabledADVAutoTap()) {
      _infoBar.Disappear();
      co_return;
    }
    _infoBar.SetText(ADVItemRule::AutoTapRemainText());
    co_await eng::WaitForSeconds(0.1f);
  }
}

void UIADV_Default::OnClickTimeAdvance() {
  StartCoroutine(CoClickTimeAdvance());
}

eng::Routine UIADV_Default::CoClickTimeAdvance() {
  // There is nothing to skip when the remaining time is zero within a small tolerance, so no
  // dialog opens.
  if (_destData == nullptr || std::abs(_destData->CalcRemainSeconds(false)) < 1e-5f) co_return;
  co_await DialogWindow::CoOpenYesNo(LTX::ADV_TimeAdvance_Free());
  if (DialogWindow::result() != DialogWindow::Result::Yes) co_return;
  ADVCtrl* scene = Scene();
  // Time has passed in the dialog, so the scene is looked up now, and a second advance is kept
  // from starting during a first.
  if (scene == nullptr || scene->nowTimeAdvanceSequence()) co_return;
  // The time still left is added as elapsed: with 90 seconds to go, extraElapsedSec grows by 90.
  // It is read again after the dialog, so seconds that ran out meanwhile are not added. The save
  // comes before the sequence, so the skip is stored even if that is cut short.
  _destData->extraElapsedSec += _destData->CalcRemainSeconds(false);
  GameData::Save();
  scene->StartTimeAdvance();
}

void UIADV_Default::OnClickCancel() {
  StartCoroutine(CoClickCancel());
}

eng::Routine UIADV_Default::CoClickCancel() {
  if (InPlayAdvTutorial()) {
    DialogWindow::OpenYes(LTX::ADV_CancelInTutorial());
    co_return;
  }
  co_await DialogWindow::CoOpenYesNo(LTX::ADV_CancelConfirm(), LTX::Common_Yes(), LTX::Common_No(), nullptr, nullptr,
                                     false);
  if (DialogWindow::result() != DialogWindow::Result::Yes) co_return;
  ADVCtrl* scene = Scene();
  const auto game = GameData::current();
  // Checked after the answer, so a cancel confirmed while a time advance is running has no effect.
  if (scene == nullptr || game == nullptr || game->advData == nullptr || scene->nowTimeAdvanceSequence()) co_return;
  eng::Log::Info("Click ADV Cancel");
  scene->cancelADV(true);
  game->advData->Cancel();
  // Saved before the World scene is asked for, so the stored cancel does not depend on the scene
  // change.
  GameData::Save();
  SceneSystem::instance()->ChangeScene(SceneName::World);
}

}  // namespace ADV
