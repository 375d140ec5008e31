/*
 * Keeps a table of menu entries and paints it onto nine fixed buttons, one page at a time.
 * OnInitialize fills the table and wires the buttons, and OnOpen paints page 0 through SetPage. A
 * tap goes to OnClickSubPageButton, which turns the button's position and the current page back
 * into a table index and runs that entry's handler. SetPage and the click path share one index
 * formula, so they must change together.
 */
#include "menu/view/UIMISC_Default.h"

#include <string>

#include "app/AudioManager.h"
#include "app/HeaderUICtrl.h"
#include "app/SceneSystem.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "menu/SoundSwitch.h"
#include "menu/view/MISCCtrl.h"
#include "savedata/AlbumData.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "savedata/UtilityServices.h"
#include "ui/DialogWindow.h"

namespace MISC {

namespace {
using Item = UIMISC_Default::UISubPageItem;

// Serves both the page painting and the tap, so the two cannot draw the same state differently.
// Without a game record the switch is drawn as not muted.
void ShowSwitch(Item& item, SoundSwitch::Kind kind) {
  const auto game = GameData::current();
  const SoundSwitch::Display shown = SoundSwitch::DisplayOf(kind, game && SoundSwitch::IsMuted(*game, kind));
  item._button.SetText(shown.label);
  if (item._icon) item._icon->sprite(SpriteManager::GetSprite(SpriteAtlasID::Common, shown.spriteName));
}

// The record is flipped first and the state it returns is passed on, so the sound follows the
// record. Without a record the tap does nothing; without an audio manager the record and the
// button still change.
void FlipSwitch(Item& item, SoundSwitch::Kind kind) {
  const auto game = GameData::current();
  if (game == nullptr) return;
  const bool muted = SoundSwitch::Flip(*game, kind);
  if (AudioManager* audio = AudioManager::instance()) {
    if (kind == SoundSwitch::Kind::BGM)
      audio->SetMuteBGM(muted);
    else
      audio->SetMuteSE(muted);
  }
  ShowSwitch(item, kind);
}
}  // namespace

void UIMISC_Default::OnInitialize(eng::GameObject* root) {
  // Makes a click handler for a layer closed during the tutorial. The name is captured by value
  // because the parameter is gone when the tap comes.
  auto layer = [this](UILayerName name) { return [this, name](Item&) { OpenLayerOutsideTutorial(name); }; };
  // Evaluated whenever a page is painted, not once here, so the mark follows the record.
  auto medalExclam = [] {
    const auto game = GameData::current();
    return game && game->medalData && game->medalData->gotNewMedal;
  };
  auto albumExclam = [] {
    const auto game = GameData::current();
    return game && game->albumData && game->albumData->newPerson;
  };
  // Position is meaning here: entry i appears on button i % 9 of page i / 9. The fields are label,
  // sprite, click, mark test, display hook and enabled. BGM and SE leave the sprite empty because
  // their display hook picks the icon from the mute state.
  _subPageInfoArray = {
      {LTX::MISC_MenuItemRecord(), "icon_pict_book_04", layer(MISCCtrl::UILayer_Record), medalExclam, {}, true},
      {LTX::MISC_MenuItemAlbum(), "icon_pict_book_01", layer(MISCCtrl::UILayer_AlbumTop), albumExclam, {}, true},
      {LTX::MISC_MenuItemDataTrans(),
       "icon_pict_book_09",
       [this](Item&) { ChangeUI(MISCCtrl::UILayer_DataTrans); },
       {},
       {},
       true},
      {LTX::MISC_MenuItemTIPS(),
       "icon_pict_book_05",
       [this](Item&) { ChangeUI(MISCCtrl::UILayer_Tips); },
       {},
       {},
       true},
      {LTX::MISC_MenuItemLanguage(),
       "icon_pict_book_07",
       [](Item&) {
         if (SceneSystem* system = SceneSystem::instance()) system->ChangeScene(SceneName::SwitchLanguage, true);
       },
       {},
       {},
       true},
      {"BGM",
       {},
       [](Item& item) { FlipSwitch(item, SoundSwitch::Kind::BGM); },
       {},
       [this](Item& item) { UpdateBGMUI(item); },
       true},
      {LTX::MISC_MenuItemCredit(),
       "icon_pict_book_06",
       [this](Item&) { ChangeUI(MISCCtrl::UILayer_Credit); },
       {},
       {},
       true},
      {LTX::MISC_MenuItemSupport(), "icon_pict_book_08", [](Item&) { Utility::MailToSupport(); }, {}, {}, true},
      {"SE",
       {},
       [](Item& item) { FlipSwitch(item, SoundSwitch::Kind::SE); },
       {},
       [this](Item& item) { UpdateSEUI(item); },
       true},
  };
  eng::Transform* rootTrans = root->transform();
  // Each handler captures the button's position rather than an entry, since the same button stands
  // for another entry on another page.
  for (int i = 0; i < kButtonNum; ++i) {
    const std::string name = "Button" + std::to_string(i);
    Item& item = _uiSubPageItems[i];
    item._button = ButtonProxy(Layout::RequireNode(rootTrans, name),
                               eng::Delegate<void()>([this, i] { OnClickSubPageButton(i); }));
    item._exclamMark = Layout::Require<eng::Image>(rootTrans, name + "/Exclam");
    item._icon = Layout::Require<eng::Image>(rootTrans, name + "/Icon");
  }
  // The paging buttons are optional: a layout without them leaves the proxy with no root, which
  // SetPage checks. The page is read at tap time, not captured.
  if (eng::Transform* next = Layout::Find(rootTrans, "ButtonNext"))
    _nextPageButton =
        ButtonProxy(Layout::NodeOf(next), eng::Delegate<void()>([this] { SetPage(_currentPageIndex + 1); }));
  if (eng::Transform* prev = Layout::Find(rootTrans, "ButtonPrev"))
    _prevPageButton =
        ButtonProxy(Layout::NodeOf(prev), eng::Delegate<void()>([this] { SetPage(_currentPageIndex - 1); }));
}

// The menu's way to the awards is the header's button, shown only while the menu itself is.
void UIMISC_Default::OnOpen() {
  HeaderUICtrl::SetVisibilityButtons(true);
  if (auto* ctrl = GetParentScene<MISCCtrl>(); ctrl && ctrl->dragonModel()) ctrl->dragonModel()->SetVisibility(false);
  // Painting again on each opening brings the marks and switches up to date after a visit to
  // another screen.
  SetPage(0);
}

void UIMISC_Default::OnClose() {
  HeaderUICtrl::SetVisibilityButtons(false);
}

// No screen lies behind this one, so the back key asks about quitting instead of changing the
// layer.
bool UIMISC_Default::OnPushBackKey() {
  ShowAppQuitDialog();
  return true;
}

// The page number is stored unclamped; the paging buttons stay within range because they are
// hidden at either end.
void UIMISC_Default::SetPage(int page) {
  _currentPageIndex = page;
  const int entries = static_cast<int>(_subPageInfoArray.size());
  for (int i = 0; i < kButtonNum; ++i) {
    Item& item = _uiSubPageItems[i];
    const int index = page * kButtonNum + i;
    // A disabled entry hides its button but keeps its place, so later entries do not move up. Page
    // -1 would give indices -9 to -1, which are stopped here before the table is read.
    if (index < 0 || index >= entries || !_subPageInfoArray[index]._enable) {
      item._button.SetActive(false);
      continue;
    }
    SubPageData& data = _subPageInfoArray[index];
    item._button.SetActive(true);
    item._button.SetText(data._label);
    if (item._icon && !data._spriteName.empty())
      item._icon->sprite(SpriteManager::GetSprite(SpriteAtlasID::Common, data._spriteName));
    // An entry without a test switches the mark off explicitly, as the button may still show it
    // from another page.
    if (item._exclamMark) item._exclamMark->gameObject()->SetActive(data._isEnableExclam && data._isEnableExclam());
    // Must come last: for the sound entries it replaces the label and icon set above.
    if (data._onDisplay) data._onDisplay(item);
  }
  if (_prevPageButton.root()) _prevPageButton.SetActive(page > 0);
  // With nine entries on page 0, 9 < 9 is false and the button is hidden; a tenth entry would show
  // it.
  if (_nextPageButton.root()) _nextPageButton.SetActive((page + 1) * kButtonNum < entries);
}

// Disabled entries are not tested here because SetPage has hidden their buttons. The handler gets
// the button's item so that it can repaint it.
void UIMISC_Default::OnClickSubPageButton(int buttonIndex) {
  const int index = buttonIndex + _currentPageIndex * kButtonNum;
  if (index < 0 || index >= static_cast<int>(_subPageInfoArray.size())) return;
  SubPageData& data = _subPageInfoArray[index];
  if (data._onClick) data._onClick(_uiSubPageItems[buttonIndex]);
}

// Without a game record the tutorial test counts as false and the layer opens.
void UIMISC_Default::OpenLayerOutsideTutorial(UILayerName layerName) {
  const auto game = GameData::current();
  if (game && game->IsInTutorial()) {
    DialogWindow::OpenYes(LTX::MISC_ClickInTutorial());
    return;
  }
  ChangeUI(layerName);
}

// Display hook of the BGM entry, so the button shows the right state from the first painting,
// before any tap.
void UIMISC_Default::UpdateBGMUI(UISubPageItem& item) {
  ShowSwitch(item, SoundSwitch::Kind::BGM);
}

void UIMISC_Default::UpdateSEUI(UISubPageItem& item) {
  ShowSwitch(item, SoundSwitch::Kind::SE);
}

}  // namespace MISC
