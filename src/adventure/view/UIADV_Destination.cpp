/*
 * Lists the destinations of the adventure and shows details for the one selected. OnOpen wraps
 * each destination in a list item, one kind for maps and one for courses, so that SetSelectedItem
 * can treat both alike through IListItem. The slots in `_uiItems` are made by OnInitialize and
 * reused; `_listItems` is rebuilt on opening, and slot k belongs to list item k. Selecting a slot
 * moves the cursor, sends the help text to the info message and opens the panel for the item's
 * category.
 */
#include "adventure/view/UIADV_Destination.h"

#include "adventure/MapListItemExternalControl.h"
#include "adventure/view/ADVCtrl.h"
#include "adventure/view/DetailPanel_Status.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"
#include "savedata/GameData.h"
#include "savedata/MapData.h"
#include "ui/UIButton.h"

namespace ADV {

// A map destination: the map list entry of the map copy, with the discount it was planned with.
class UIADV_Destination::MapDestItem final : public IListItem {
 public:
  // The forwarding getters use the entry without a check, so it must not be null; OnOpen builds
  // this item just when Create has returned an entry.
  explicit MapDestItem(std::unique_ptr<World::MapList::MapListItem> mapItem) : mapItem(std::move(mapItem)) {}
  const std::array<float, 6>* GetGrowRates() const override { return mapItem->GetGrowRates(); }
  const std::vector<const MasterData::MapSpecial*>* GetLearnSpecials() const override {
    return mapItem->GetLearnSpecials();
  }
  const std::vector<const MasterData::MapAbility*>* GetLearnAbilities() const override {
    return mapItem->GetLearnAbilities();
  }
  const std::vector<const MasterData::MapItem*>* GetLearnItems() const override { return mapItem->GetLearnItems(); }
  const std::vector<bool>* GetLearnables() const override { return mapItem->GetLearnables(); }
  const std::string& helpText() override { return mapItem->helpText(); }
  // SetSelectedItem uses this as the index into `_detailPanels`, so the panel order there and the
  // category values have to agree.
  int32_t detailCategory() const override { return static_cast<int32_t>(mapItem->data().category); }
  std::string detailTitle() const override { return mapItem->detailTitle(); }

  std::unique_ptr<World::MapList::MapListItem> mapItem;
};

// A course destination: its growth rates on the status panel.
class UIADV_Destination::CourseDestItem final : public IListItem {
 public:
  // A null row is allowed: the help text stays empty and GetGrowRates returns null, which the
  // status panel shows as six empty gauges.
  explicit CourseDestItem(const MasterData::ADV* mstADV) : mstADV(mstADV) {
    if (mstADV == nullptr) return;
    _help = eng::sys::Format(LTX::ADV_DestWin_CourseHelp(), mstADV->name().ToString(), mstADV->takeTime(),
                             Utility::MakeMoneyText(mstADV->cost()));
  }
  const std::array<float, 6>* GetGrowRates() const override { return mstADV ? &mstADV->AdjustRates() : nullptr; }
  const std::vector<const MasterData::MapSpecial*>* GetLearnSpecials() const override { return nullptr; }
  const std::vector<const MasterData::MapAbility*>* GetLearnAbilities() const override { return nullptr; }
  const std::vector<const MasterData::MapItem*>* GetLearnItems() const override { return nullptr; }
  const std::vector<bool>* GetLearnables() const override { return nullptr; }
  const std::string& helpText() override { return _help; }
  int32_t detailCategory() const override { return 0; }
  std::string detailTitle() const override { return LTX::ADV_DestWin_CourseDetailTitle(); }

  const MasterData::ADV* mstADV;

 private:
  std::string _help;
};

// Defaulted here, where DetailPanel is a complete type, as destroying a unique_ptr to it requires.
UIADV_Destination::UIADV_Destination() = default;
UIADV_Destination::~UIADV_Destination() = default;

void UIADV_Destination::OnInitialize(eng::GameObject* root) {
  eng::Transform* win = Layout::RequireRecursive(root->transform(), "Win");
  // The array position is the detail category: 0 status, 1 cave, 2 special, 3 ability. Another
  // order here would open the wrong panel.
  _detailPanels[0] = std::make_unique<World::MapList::DetailPanel_Status>(Layout::RequireNode(win, "BG/Status"));
  _detailPanels[1] = std::make_unique<World::MapList::DetailPanel_Cave>(Layout::RequireNode(win, "BG/Cave"));
  _detailPanels[2] = std::make_unique<World::MapList::DetailPanel_Special>(Layout::RequireNode(win, "BG/Special"));
  _detailPanels[3] = std::make_unique<World::MapList::DetailPanel_Ability>(Layout::RequireNode(win, "BG/Ability"));
  eng::Transform* title = Layout::Require(win, "Title");
  _titleRoot = Layout::NodeOf(title);
  _titleText = Layout::Require<eng::Text>(title, "Text");
  if (eng::Transform* items = Layout::Require(win, "Items")) {
    _uiItems.resize(static_cast<size_t>(items->childCount()));
    for (int32_t i = 0; i < items->childCount(); ++i) {
      eng::Transform* node = items->GetChild(i);
      UIItem& item = _uiItems[static_cast<size_t>(i)];
      item.itemIndex = i;
      item._root = node->gameObject();
      item._cursor = Layout::RequireNode(node, "Select");
      item._doneMark = Layout::RequireNode(node, "DoneMark");
      item._nowMark = Layout::RequireNode(node, "NowMark");
      eng::Transform* map = Layout::Require(node, "Map");
      item._map._root = Layout::NodeOf(map);
      item._map._icon = Layout::Require<eng::Image>(map, "Icon");
      eng::Transform* course = Layout::Require(node, "Course");
      item._course._root = Layout::NodeOf(course);
      item._course._icon = Layout::Require<eng::Image>(course, "Icon");
      item._course._nameText = Layout::Require<eng::Text>(course, "Text");
      eng::Transform* lv = Layout::Require(course, "Lv");
      item._course._lvRoot = Layout::NodeOf(lv);
      item._course._lvText = Layout::Require<eng::Text>(lv, "Text");
      item._button = ButtonProxy(item._root);
      if (UIButton* button = item._button.button()) {
        button->onClick().RemoveAllListeners();
        // The listener keeps the index and takes the slot's address at the click, so it does not
        // hold on to a pointer into the vector.
        const size_t index = static_cast<size_t>(i);
        button->onClick().AddListener([this, index] { SetSelectedItem(&_uiItems[index]); });
      }
    }
  }
  ButtonProxy(Layout::RequireNodeRecursive(root->transform(), "CloseButton"),
              eng::Delegate<void()>::Bind<&UIADV_Destination::OnClickClose>(this), LTX::Common_Cancel());
}

void UIADV_Destination::OnOpen() {
  _selectedItem = -1;
  _listItems.clear();
  const auto game = GameData::current();
  ADVData* adv = game ? game->advData.get() : nullptr;
  const auto current = adv ? adv->GetCurrentDest() : nullptr;
  // An empty list to refer to when there is no adventure data: the loop below then runs zero times
  // and the slots are hidden.
  const std::vector<std::shared_ptr<ADVData::Destination>> none;
  const auto& dests = adv ? adv->destinations : none;
  // True until the current destination is met, so the ones ahead of it get the done mark. With
  // three destinations and the second current, the marks are done, now and none. Without a current
  // one it starts false and no slot is marked done.
  bool beforeCurrent = current != nullptr;
  UIItem* currentItem = nullptr;
  size_t shown = 0;
  for (size_t i = 0; i < dests.size() && shown < _uiItems.size(); ++i) {
    const auto& dest = dests[i];
    // Null entries take neither a slot nor a list item, so the two stay in step: for A, null, B,
    // slot 1 and list item 1 are both B.
    if (dest == nullptr) continue;
    std::unique_ptr<IListItem> listItem;
    if (dest->mapDataCopy != nullptr) {
      auto entry = World::MapList::MapListItem::Create(
          dest->mapDataCopy,
          std::make_shared<World::MapList::MapListItemExternalControl_Destination>(dest->mapDiscountApplied));
      if (entry) listItem = std::make_unique<MapDestItem>(std::move(entry));
    }
    // Reached for a course, and also for a map whose entry could not be made, which is then shown
    // by its advID.
    if (!listItem) listItem = std::make_unique<CourseDestItem>(MasterData::ADV::Select(dest->advID));
    UIItem& ui = _uiItems[shown++];
    const bool isCurrent = dest == current;
    if (isCurrent) beforeCurrent = false;
    if (ui._root) ui._root->SetActive(true);
    if (ui._cursor) ui._cursor->SetActive(false);
    if (ui._nowMark) ui._nowMark->SetActive(isCurrent);
    if (ui._doneMark) ui._doneMark->SetActive(beforeCurrent);
    if (isCurrent) currentItem = &ui;
    // listItem holds one of two classes here, so whatever is not a MapDestItem can be cast
    // statically to CourseDestItem below.
    if (auto* map = dynamic_cast<MapDestItem*>(listItem.get())) {
      if (ui._course._root) ui._course._root->SetActive(false);
      if (ui._map._root) ui._map._root->SetActive(true);
      if (ui._map._icon)
        ui._map._icon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, map->mapItem->iconName()));
    } else {
      const MasterData::ADV* row = static_cast<CourseDestItem*>(listItem.get())->mstADV;
      // Without a course row or a location the slot is still shown, with no icon sprite and an
      // empty name.
      const MasterData::ADVLocation* location = row ? MasterData::ADVLocation::Select(row->location()) : nullptr;
      if (ui._map._root) ui._map._root->SetActive(false);
      if (ui._course._root) ui._course._root->SetActive(true);
      if (ui._course._icon)
        ui._course._icon->sprite(location ? SpriteManager::GetSprite(SpriteAtlasID::IconsB, location->iconName())
                                          : nullptr);
      if (ui._course._nameText) ui._course._nameText->text(location ? location->name().ToString() : std::string());
      const bool leveled = row != nullptr && row->level() > 0;
      if (ui._course._lvRoot) ui._course._lvRoot->SetActive(leveled);
      if (leveled && ui._course._lvText) ui._course._lvText->text(eng::sys::Format("Lv.{0}", row->level()));
    }
    // Moved into the list last, since the branches above still read listItem and the move leaves
    // it empty.
    _listItems.push_back(std::move(listItem));
  }
  for (size_t i = shown; i < _uiItems.size(); ++i)
    if (_uiItems[i]._root) _uiItems[i]._root->SetActive(false);
  // Comes after the list is filled, because the selection looks its item up by slot index. When no
  // current destination is shown the slot is null, which hides the panels and the title.
  SetSelectedItem(currentItem);
}

bool UIADV_Destination::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIADV_Destination::OnClickClose() {
  // The info message belongs to a shared control and not to this screen's own nodes, so it is
  // taken down before the change.
  InfoMessageUICtrl::Hide();
  ChangeUI(ADVCtrl::UILayer_Default);
}

void UIADV_Destination::SetSelectedItem(UIItem* item) {
  // At -1 no cursor is on, as OnOpen has switched them off in the slots it shows, so the loop can
  // be skipped.
  if (_selectedItem >= 0) {
    for (UIItem& ui : _uiItems)
      if (ui._cursor) ui._cursor->SetActive(false);
  }
  // The result is null both for no slot and for an index past the list, and either way the
  // selection is cleared.
  IListItem* listItem = item && static_cast<size_t>(item->itemIndex) < _listItems.size()
                            ? _listItems[static_cast<size_t>(item->itemIndex)].get()
                            : nullptr;
  if (listItem == nullptr) {
    _selectedItem = -1;
    for (auto& panel : _detailPanels)
      if (panel) panel->SetActive(false);
    if (_titleRoot) _titleRoot->SetActive(false);
    return;
  }
  _selectedItem = item->itemIndex;
  SetInfoMessage(listItem->helpText());
  if (item->_cursor) item->_cursor->SetActive(true);
  World::MapList::DetailPanel::OpenOf(_detailPanels, static_cast<size_t>(listItem->detailCategory()), *listItem);
  if (_titleRoot) _titleRoot->SetActive(true);
  if (_titleText) _titleText->text(listItem->detailTitle());
}

void UIADV_Destination::SetInfoMessage(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav02);
}

}  // namespace ADV
