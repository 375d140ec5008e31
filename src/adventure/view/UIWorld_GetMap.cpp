/*
 * Runs a flow of windows whose path is kept in _uiStack, where the top entry is the window on
 * show. RootUIChagne switches the window roots and sets up the one shared next button, and
 * OnClickNext chooses its action from the top of the stack. A link goes from a history row, the
 * start parameter or the keyboard into the input field, LoadInput turns it into _loadedMapData,
 * and TakeMap hands a duplicate of that map to the inventory. OnInitialize has to come first,
 * because it fills the node pointers and buttons that the other methods use.
 */
#include "adventure/view/UIWorld_GetMap.h"

#include "adventure/GetMapRule.h"
#include "adventure/MapListItem.h"
#include "adventure/MapListItemExternalControl.h"
#include "adventure/URLSchemeUtil.h"
#include "adventure/view/DetailPanel.h"
#include "adventure/view/DetailPanel_Status.h"
#include "adventure/view/WorldCtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/SoundEffectPlayer.h"
#include "foundation/Utility.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/MapData.h"
#include "savedata/MapHistoryData.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"

namespace World {

namespace {
// The characters one row of the history list holds.
constexpr size_t kRowChars = 40;

// Cuts whitespace off both ends and leaves inner blanks alone. For "  ab \n" first is 2 and the
// last kept character is at 3, so the length is 3 - 2 + 1 = 2 and the result is "ab".
std::string Trim(const std::string& text) {
  const char* space = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(space);
  // Empty or all-blank text ends here; going on would call substr with npos, which throws.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}
}  // namespace

UIWorld_GetMap::UIWorld_GetMap() = default;
UIWorld_GetMap::~UIWorld_GetMap() = default;

// With maxChars 40, a single line of 40 characters comes back unchanged and one of 41 becomes its
// first 40 plus the dots, 43 in all. "abc\ndef" becomes "abc..." although it is short, because a
// second line is hidden.
std::string UIWorld_GetMap::ShortenURL(const std::string& url, size_t maxChars) {
  const std::string firstLine = url.substr(0, url.find('\n'));
  // Equal sizes mean that no newline was found, so the whole text is a single line.
  if (firstLine.size() == url.size() && url.size() <= maxChars) return url;
  return firstLine.substr(0, maxChars) + "...";
}

// Looks up each window's nodes once and keeps the pointers. The looked-up components are tested
// for null before use, here and later, so a missing label leaves its text unset instead of ending
// the setup.
void UIWorld_GetMap::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  const auto setText = [](eng::Transform* parent, const char* path, const std::string& text) {
    if (auto* label = Layout::Require<eng::Text>(parent, path)) label->text(text);
  };
  eng::Transform* select = Layout::Require(t, "WinSelect");
  _selectWinRoot = Layout::NodeOf(select);
  setText(select, "Title", LTX::World_GetMap_SeletWinTitle());
  ButtonProxy(
      Layout::RequireNode(select, "ButtonList"), [this] { RootUIChagne(RootUIType::List, false); },
      LTX::World_GetMap_ListSelectButton());
  _selectListButtonNewMark = Layout::RequireNode(select, "ButtonList/NewMark");
  ButtonProxy(
      Layout::RequireNode(select, "ButtonInput"), [this] { RootUIChagne(RootUIType::Input, false); },
      LTX::World_GetMap_DirectInputButton());

  eng::Transform* list = Layout::Require(t, "WinList");
  _listWin._root = Layout::NodeOf(list);
  setText(list, "Title1", LTX::World_GetMap_ListWinTitle1());
  setText(list, "Title2", LTX::World_GetMap_ListWinTitle2());
  if (auto* empty = Layout::Require<eng::Text>(list, "EmptyText")) {
    empty->text(LTX::Common_EmptyList());
    _listWin._emptyText = empty->gameObject();
  }
  for (size_t i = 0; i < _listWin._items.size(); ++i) {
    eng::Transform* node = Layout::Require(list, "Items/Item" + std::to_string(i));
    ListWindow::Item& item = _listWin._items[i];
    item._root = Layout::NodeOf(node);
    item._url = Layout::Require<eng::Text>(node, "URL");
    item._date = Layout::Require<eng::Text>(node, "Date");
    item._newMark = Layout::RequireNode(node, "NewMark");
    item._toggle = Layout::Require<eng::Toggle>(node, "Image");
    item._checkmark = Layout::RequireNode(node, "Image/Checkmark");
    if (item._toggle != nullptr) {
      // The row number is copied into the listener, since the loop counter is gone by the time a
      // toggle changes.
      const auto row = static_cast<int32_t>(i);
      item._toggle->onValueChanged.AddListener([this, row](bool on) {
        // Only the toggle being switched on counts, and only while the list is the top window; the
        // row being switched off would otherwise select itself again.
        if (on && currentWindow() == RootUIType::List) SelectListRow(row);
      });
    }
  }

  eng::Transform* input = Layout::Require(t, "WinInput");
  _inputWinRoot = Layout::NodeOf(input);
  setText(input, "Title", LTX::World_GetMap_InputWinTitle());
  _inputField = Layout::Require<eng::InputField>(input, "InputField");
  setText(input, "InputField/Placeholder", LTX::World_GetMap_InputPlaceHolder());
  // The button is updated when editing ends, not on each typed character.
  if (_inputField != nullptr) _inputField->onEndEdit.AddListener([this](const std::string&) { EnableNextForInput(); });

  eng::Transform* get = Layout::Require(t, "WinGet");
  _getWinRoot = Layout::NodeOf(get);
  _titleRoot = Layout::RequireNode(get, "Title");
  _titleText = Layout::Require<eng::Text>(get, "Title/Text");
  _detailText = Layout::Require<eng::Text>(get, "Detail");
  _mapIcon = Layout::Require<eng::Image>(get, "Icon");
  // The slot is the numeric value of the map category, and LoadInput opens a panel with the same
  // cast, so both must keep using it. A slot that is not filled here stays null.
  _detailPanels[static_cast<size_t>(MasterEnum::MapCategory::Cave)] =
      std::make_unique<MapList::DetailPanel_Cave>(Layout::RequireNode(get, "BG/Cave"));
  _detailPanels[static_cast<size_t>(MasterEnum::MapCategory::Special)] =
      std::make_unique<MapList::DetailPanel_Special>(Layout::RequireNode(get, "BG/Special"));
  _detailPanels[static_cast<size_t>(MasterEnum::MapCategory::Ability)] =
      std::make_unique<MapList::DetailPanel_Ability>(Layout::RequireNode(get, "BG/Ability"));

  ButtonProxy(Layout::RequireNode(t, "CloseButton"), [this] { OnClickClose(); });
  _nextButton = ButtonProxy(Layout::RequireNode(t, "NextButton"), [this] { OnClickNext(); });
}

// Starts a new walk through the windows. With a start link the stack is seeded with Select and
// List before Input is pushed, so going back leads Input, List, Select and then out, as if the
// player had come that way.
void UIWorld_GetMap::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::World_GetMap_WinTitle());
  std::optional<std::string>& url = WorldCtrl::startParam()._urlScheme;
  // The field is filled before the window opens, because RootUIChagne(Input) reads it to decide
  // whether the next button is enabled. Without a link this also wipes the text of an earlier
  // visit.
  if (_inputField != nullptr) _inputField->SetTextWithoutNotify(url.value_or(""));
  _selectedListItemIndex = -1;
  _uiStack.clear();
  if (url) {
    _uiStack = {RootUIType::Select, RootUIType::List};
    RootUIChagne(RootUIType::Input, false);
  } else {
    RootUIChagne(RootUIType::Select, false);
  }
  // url is a reference into the start parameter, so this clears the link itself and the next
  // opening begins at Select. It must stay after the last read of url.
  url.reset();
  IStoryStage::slot().current()->ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_016, nullptr);
}

bool UIWorld_GetMap::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIWorld_GetMap::ShowNavigator(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav02);
}

// The window test keeps an end-of-edit event from changing the button while another window owns
// it. The text is tested untrimmed, so blanks alone enable the button; LoadInput trims them.
void UIWorld_GetMap::EnableNextForInput() {
  if (currentWindow() == RootUIType::Input)
    _nextButton.SetInteractive(_inputField != nullptr && !_inputField->text().empty());
}

// Shows one window and hides the others. With back false the type is pushed; with back true the
// caller has already popped the stack and passes its new top, so pushing again would make the back
// key stick. The push comes before the switch because EnableNextForInput asks currentWindow().
void UIWorld_GetMap::RootUIChagne(RootUIType type, bool back) {
  eng::Log::Info(eng::sys::Format("RootUIChagne({0}, {1})", static_cast<int32_t>(type), back ? "True" : "False"));
  if (!back) _uiStack.push_back(type);
  SceneObjectExtension::SetActiveAsSafe(_selectWinRoot, type == RootUIType::Select);
  SceneObjectExtension::SetActiveAsSafe(_listWin._root, type == RootUIType::List);
  SceneObjectExtension::SetActiveAsSafe(_inputWinRoot, type == RootUIType::Input);
  SceneObjectExtension::SetActiveAsSafe(_getWinRoot, type == RootUIType::Get);
  switch (type) {
    case RootUIType::Select: {
      ShowNavigator(LTX::World_GetMap_Select());
      const auto history = MapHistoryData::current();
      SceneObjectExtension::SetActiveAsSafe(_selectListButtonNewMark, history != nullptr && history->ExistsNew());
      _nextButton.SetActive(false);
      break;
    }
    // The next button is set up inside ShowListWindow, as its state depends on how many rows are
    // filled.
    case RootUIType::List:
      ShowNavigator(LTX::World_GetMap_List());
      ShowListWindow();
      break;
    case RootUIType::Input:
      ShowNavigator(LTX::World_GetMap_Input());
      _nextButton.SetActive(true);
      _nextButton.SetText(LTX::World_GetMap_LoadButton());
      EnableNextForInput();
      break;
    case RootUIType::Get:
      _nextButton.SetActive(true);
      _nextButton.SetText(LTX::Common_Get());
      _nextButton.SetInteractive(true);
      break;
    case RootUIType::None: break;
  }
}

// Fills the rows from the end of the history. With 6 entries the four rows take indexes 5, 4, 3
// and 2; with 2 entries they take 1 and 0, and the negative indexes left over hide the other rows.
// No history counts as an empty one.
void UIWorld_GetMap::ShowListWindow() {
  const auto history = MapHistoryData::current();
  const int32_t count = history ? static_cast<int32_t>(history->_mapList.size()) : 0;
  int32_t shown = 0;
  for (size_t i = 0; i < _listWin._items.size(); ++i) {
    ListWindow::Item& item = _listWin._items[i];
    const int32_t index = count - 1 - static_cast<int32_t>(i);
    const MapHistoryData::Map* entry = index >= 0 ? history->_mapList[static_cast<size_t>(index)].get() : nullptr;
    SceneObjectExtension::SetActiveAsSafe(item._root, entry != nullptr);
    // PickListRow uses this to get from a row back to its history entry; -1 marks a row without
    // one.
    item._mapDataIndex = entry != nullptr ? index : -1;
    if (entry == nullptr) continue;
    ++shown;
    if (item._url) item._url->text(ShortenURL(entry->_url.value_or(""), kRowChars));
    if (item._date) item._date->text(entry->_date.ToString("yyyy/MM/dd HH:mm"));
    SceneObjectExtension::SetActiveAsSafe(item._newMark, entry->_newMark);
  }
  // A row chosen earlier in this visit is kept; the first row is the default only when nothing is
  // selected yet.
  if (_selectedListItemIndex < 0 && shown > 0) _selectedListItemIndex = 0;
  ShowListCheckmarks();
  SceneObjectExtension::SetActiveAsSafe(_listWin._emptyText, shown == 0);
  _nextButton.SetActive(true);
  _nextButton.SetText(LTX::Common_Select());
  // shown > 0 also guarantees an index of 0 or more, thanks to the default above. A selection
  // beyond the filled rows disables the button.
  if (shown > 0 && _selectedListItemIndex < shown) {
    if (eng::Toggle* toggle = _listWin._items[static_cast<size_t>(_selectedListItemIndex)]._toggle) toggle->isOn(true);
    _nextButton.SetInteractive(true);
  } else {
    _nextButton.SetInteractive(false);
  }
}

// Choosing the selected row again does nothing, so switching on its toggle in ShowListWindow
// causes neither a redraw nor a sound.
void UIWorld_GetMap::SelectListRow(int32_t row) {
  if (row == _selectedListItemIndex) return;
  _selectedListItemIndex = row;
  ShowListCheckmarks();
  if (doneOpen()) SoundEffectPlayer::Play(MasterEnum::SoundEffect::Decide);
}

// A selection of -1 matches no row and hides every checkmark.
void UIWorld_GetMap::ShowListCheckmarks() {
  for (size_t i = 0; i < _listWin._items.size(); ++i)
    SceneObjectExtension::SetActiveAsSafe(_listWin._items[i]._checkmark,
                                          static_cast<int32_t>(i) == _selectedListItemIndex);
}

// Pops the current window and shows the one beneath it: from Select, List, Input it returns to
// List. Once the stack is empty, the whole screen gives way to the default layer.
void UIWorld_GetMap::OnClickClose() {
  if (!_uiStack.empty()) _uiStack.pop_back();
  if (_uiStack.empty()) {
    ChangeUI(WorldCtrl::UILayer_Default);
    return;
  }
  RootUIChagne(_uiStack.back(), true);
}

void UIWorld_GetMap::OnClickNext() {
  switch (currentWindow()) {
    case RootUIType::List: PickListRow(); break;
    case RootUIType::Input: LoadInput(); break;
    case RootUIType::Get: TakeMap(); break;
    default: break;
  }
}

// Copies the chosen link into the input field instead of decoding it at once, so both ways of
// giving a link end in LoadInput.
void UIWorld_GetMap::PickListRow() {
  const auto history = MapHistoryData::current();
  if (history == nullptr || _selectedListItemIndex < 0 ||
      _selectedListItemIndex >= static_cast<int32_t>(_listWin._items.size()))
    return;
  const int32_t index = _listWin._items[static_cast<size_t>(_selectedListItemIndex)]._mapDataIndex;
  if (index < 0 || index >= static_cast<int32_t>(history->_mapList.size())) return;
  MapHistoryData::Map& entry = *history->_mapList[static_cast<size_t>(index)];
  // The save is written only if the mark really changes, not on every pick.
  if (entry._newMark) {
    entry._newMark = false;
    MapHistoryData::Save();
  }
  if (_inputField != nullptr) _inputField->SetTextWithoutNotify(entry._url.value_or(""));
  RootUIChagne(RootUIType::Input, false);
}

// Decoding, the table check and creating the list entry can each fail, and all three end as a null
// entry with the same error dialog. A failure leaves the window, the typed text and _loadedMapData
// as they were.
void UIWorld_GetMap::LoadInput() {
  const std::string link = _inputField != nullptr ? Trim(_inputField->text()) : std::string();
  std::shared_ptr<MapData> map = URLSchemeUtil::Decode(link);
  // A map of contents this install's tables do not know is refused like an unreadable link.
  if (map != nullptr && !GetMapRule::IsKnownToTables(*map)) {
    eng::Log::Warning("LoadData: unknown contents " + map->ToString());
    map = nullptr;
  }
  auto entry = map != nullptr ? MapList::MapListItem::Create(
                                    map, std::make_shared<MapList::MapListItemExternalControl_Typical>(true))
                              : nullptr;
  if (entry == nullptr) {
    eng::Log::Info("LoadData: ");
    DialogWindow::OpenYes(LTX::World_GetMap_URLError(), LTX::Common_OK());
    // The button stays off until editing ends with some text or the input window is shown again.
    _nextButton.SetInteractive(false);
    return;
  }
  // A non-null entry implies a non-null map, since the entry is created only from one.
  eng::Log::Info("LoadData: " + map->ToString());
  RootUIChagne(RootUIType::Get, false);
  _loadedMapData = map;
  MapList::DetailPanel::OpenOf(_detailPanels, static_cast<size_t>(map->category), *entry);
  SceneObjectExtension::SetActiveAsSafe(_titleRoot, true);
  if (_titleText) _titleText->text(entry->detailTitle());
  if (_detailText) {
    _detailText->text(eng::sys::Format(LTX::World_GetMap_MapDetail(), entry->name(),
                                       Utility::MakeMinutesTimeText(entry->timeCost()),
                                       Utility::MakeMoneyText(entry->moneyCost())));
  }
  if (_mapIcon) _mapIcon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, entry->iconName()));
}

// The refusal check runs before anything changes, and a refusal leaves the player in this window
// with the map still loaded.
void UIWorld_GetMap::TakeMap() {
  const auto game = GameData::current();
  if (_loadedMapData == nullptr || game == nullptr || game->inventory == nullptr) return;
  switch (GetMapRule::CheckTake(*game->inventory, *_loadedMapData)) {
    case GetMapRule::Refusal::AlreadyReceived:
      DialogWindow::OpenYes(LTX::World_GetMap_AlreadyReceived(), LTX::Common_OK());
      return;
    case GetMapRule::Refusal::TooManyMap:
      DialogWindow::OpenYes(LTX::World_GetMap_TooManyMap(), LTX::Common_OK());
      return;
    case GetMapRule::Refusal::None: break;
  }
  // The screen keeps its own copy, so taking it again is refused as already received.
  GetMapRule::Take(*game, _loadedMapData->Duplicate());
  // Saved after the map is taken, so that the written data contains it.
  GameData::Save();
  DialogWindow::OpenYes(eng::sys::Format(LTX::World_GetMap_GetMap(), _loadedMapData->MakeName()), LTX::Common_OK());
  SoundEffectPlayer::Play(MasterEnum::SoundEffect::JingleGetItemDialog);
}

}  // namespace World
