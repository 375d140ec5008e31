/*
 * Shows a dragon's skills as a set of tappable items; the ability and special windows differ in
 * how SlotOf reads a slot. Initialize binds the nodes and buttons, Open keeps the dragon and shows
 * the filled slots, and a tap reads the slot again from that dragon for its help text. Initialize
 * must come before Open, which works on the pointers it stores.
 */
#include "app/SideBySideSkillWindow.h"

#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityKind.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"
#include "ui/UIButton.h"

namespace UI::SideBySide {

// The item count is fixed here. The format is kept as a bare pointer, so its text must outlive the
// window, as a string literal does.
SkillWindow::SkillWindow(InfoMessageWindowType windowType, int32_t slotNum, const char* itemFormat)
    : _items(static_cast<size_t>(slotNum)), _infoMessageWindowType(windowType), _itemFormat(itemFormat) {}

void SkillWindow::Initialize(eng::Transform* rootTrans, Page* ownerPage) {
  _ownerPage = ownerPage;
  if (rootTrans == nullptr) return;
  _root = rootTrans->gameObject();
  for (size_t i = 0; i < _items.size(); ++i) {
    // Slots count from 0: with "Abi{0}" and four items the nodes are Abi0 to Abi3. A missing node
    // leaves its item's pointers null, and later steps skip them.
    eng::Transform* node = Layout::Require(rootTrans, eng::sys::Format(_itemFormat, i));
    if (node == nullptr) continue;
    SkillItem& item = _items[i];
    item._root = node->gameObject();
    item._iconImage = Layout::Require<eng::Image>(node, "Icon");
    item._nameText = Layout::Require<eng::Text>(node, "Text");
    item._cursorImage = Layout::Require<eng::Image>(node, "Cursor");
    if (item._cursorImage != nullptr) item._cursorImage->gameObject()->SetActive(false);
    if (auto* button = Layout::Require<UIButton>(node, "Button")) {
      // Cleared first, so that a repeated Initialize on the same nodes does not make one tap call
      // OnClick twice.
      button->onClick().RemoveAllListeners();
      const int32_t index = static_cast<int32_t>(i);
      button->onClick().AddListener([this, index] { OnClick(index); });
    }
  }
}

void SkillWindow::Open(std::shared_ptr<DragonData> dragonData) {
  _dragonData = std::move(dragonData);
  for (size_t i = 0; i < _items.size(); ++i) {
    SkillItem& item = _items[i];
    // A null dragon gives unfilled slots, which hides the items.
    const Slot slot = _dragonData != nullptr ? SlotOf(*_dragonData, static_cast<int32_t>(i)) : Slot{};
    if (item._root != nullptr) item._root->SetActive(slot.filled);
    if (!slot.filled) continue;
    if (item._nameText != nullptr) item._nameText->text(slot.name);
    if (item._iconImage != nullptr)
      item._iconImage->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, slot.iconName));
  }
  SetCursor(-1);
}

void SkillWindow::OnClick(int32_t index) {
  if (_dragonData == nullptr || index < 0 || index >= static_cast<int32_t>(_items.size())) return;
  const Slot slot = SlotOf(*_dragonData, index);
  if (!slot.filled) return;
  // This clears both windows, including this one, so it has to come before SetCursor below or the
  // new cursor would be wiped.
  if (_ownerPage != nullptr) _ownerPage->UnsetCursor();
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(_infoMessageWindowType, slot.help, InfoMessageSpeeker::Nav05);
  }
  SetCursor(index);
}

void SkillWindow::SetCursor(int32_t index) {
  for (size_t i = 0; i < _items.size(); ++i) {
    if (_items[i]._cursorImage != nullptr) {
      _items[i]._cursorImage->gameObject()->SetActive(static_cast<int32_t>(i) == index);
    }
  }
}

SkillWindow::Slot AbilityWindow::SlotOf(const DragonData& dragon, int32_t index) const {
  const auto i = static_cast<size_t>(index);
  const auto& ability = i < dragon.abilities.size() ? dragon.abilities[i] : nullptr;
  // An ability without kind data still fills its slot, only with an empty icon name.
  if (ability == nullptr || ability->__ID == 0 || ability->data == nullptr) return {};
  return {.filled = true,
          .name = ability->data->name().current,
          .iconName = ability->kindData != nullptr ? ability->kindData->iconName() : std::string(),
          .help = ability->data->text()};
}

SkillWindow::Slot SpecialWindow::SlotOf(const DragonData& dragon, int32_t index) const {
  if (dragon.specials == nullptr || index >= dragon.specials->Length()) return {};
  const MasterData::Special* row = dragon.specials->GetData(index);
  // An entry equal to the enum's zero value counts as empty even when a row is found for it.
  if (row == nullptr || dragon.specials->Item(index) == MasterEnum::Special{}) return {};
  return {.filled = true, .name = row->name().current, .iconName = row->iconName(), .help = row->help()};
}

}  // namespace UI::SideBySide
