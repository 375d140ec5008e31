/*
 * Lets the player pick one rod from a row of fixed slots and confirm it. The slots are built once
 * from the layout, while each Open brings a new rod list; slot i stands for _rodList[i], and that
 * same number is the reported index. A tap goes to SetSelectedIndex, and the decide button starts
 * CoDecide, which asks for confirmation, closes the window and sets the result last.
 */
#include "app/UIDropRodSelect.h"

#include <string>

#include "app/InfoMessageUICtrl.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/UIEventExtension.h"
#include "masterdata/Rod.h"
#include "masterdata/RodEffect.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "ui/DialogWindowWithIcon.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"
#include "ui/UtilityScreens.h"

namespace {
void Show(eng::GameObject* go, bool shown) {
  // Takes a missing object and skips one already in the wanted state, so callers need no checks.
  if (go != nullptr && go->activeSelf() != shown) go->SetActive(shown);
}

eng::Sprite* RodIcon(const Inventory::Rod& rod) {
  const MasterData::Rod* mst = rod.mstRod();
  // A rod without a master record asks for an empty sprite name instead of reading through null.
  return SpriteManager::GetSprite(SpriteAtlasID::IconsP, mst != nullptr ? mst->iconName() : std::string());
}

void ShowNavigator(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav01);
  }
}
}  // namespace

UIDropRodSelect::UIItem::UIItem(eng::GameObject* root) : _root(root) {
  // A slot missing from the layout keeps null members, which the code filling the slots checks for
  // or passes to Show.
  if (root == nullptr) return;
  eng::Transform* t = root->transform();
  _icon = Layout::Require<eng::Image>(t, "Icon");
  if (eng::Transform* cursor = Layout::Require(t, "Select")) _cursor = cursor->gameObject();
  if (eng::Transform* mark = Layout::Require(t, "NewMark")) _newMark = mark->gameObject();
  _newMarkText = Layout::Require<eng::Text>(t, "NewMark/Text");
  if (eng::Transform* button = Layout::Require(t, "Button")) _button = ButtonProxy(button->gameObject());
}

void UIDropRodSelect::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Transform* canvas = BindCanvas();
  if (canvas == nullptr) return;
  if (eng::Transform* items = Layout::Require(canvas, "Mover/Win0/Items")) {
    for (int32_t i = 0; i < items->childCount(); ++i) {
      eng::Transform* slot = Layout::Require(items, "Item" + std::to_string(i));
      // A missing node still gets an entry, so later slots keep their numbers: without Item1,
      // Item2 is still at index 2.
      _uiItems.emplace_back(slot != nullptr ? slot->gameObject() : nullptr);
      if (UIButton* button = _uiItems.back()._button.button()) {
        // Captures the index and not the slot, since growing the vector may move its elements.
        UIEventExtension::SetListener(button->onClick(), [this, i] { SetSelectedIndex(i); });
      }
    }
  }
  if (eng::Transform* next = Layout::Require(canvas, "Mover/Win0/NextButton")) {
    ButtonProxy(
        next->gameObject(), [this] { OnClickDecide(); }, LTX::Event_RodSmith_Drop());
  }
  _root->SetActive(false);
}

void UIDropRodSelect::Open(std::vector<std::shared_ptr<Inventory::Rod>> rodList) {
  StopAllCoroutines();
  StartCoroutine(CoOpen(std::move(rodList)));
}

eng::Routine UIDropRodSelect::CoOpen(std::vector<std::shared_ptr<Inventory::Rod>> rodList) {
  _backKey.Observe(true);
  _result = Result::None;
  _selectedIndex = -1;
  _selectedRodData = nullptr;
  _selectedMstRod = nullptr;
  _rodList = std::move(rodList);
  co_await eng::WaitForEndOfFrame();
  if (_root != nullptr) _root->SetActive(true);
  if (_uiAnimator != nullptr) _uiAnimator->Open();
  auto game = GameData::current();
  const auto equiped = game != nullptr && game->breederData != nullptr ? game->breederData->equipRod : nullptr;
  for (size_t i = 0; i < _uiItems.size(); ++i) {
    UIItem& slot = _uiItems[i];
    // Slots past the end of the list are hidden: with three rods and four slots, slot 3 goes dark.
    // Rods beyond the last slot get no slot to tap.
    const bool shown = i < _rodList.size() && _rodList[i] != nullptr;
    Show(slot._root, shown);
    if (!shown) continue;
    if (slot._icon != nullptr) {
      slot._icon->sprite(RodIcon(*_rodList[i]));
      // Sizes the image from its sprite, so it has to follow the sprite change.
      slot._icon->SetNativeSize();
    }
    Show(slot._cursor, false);
    // Slot 0 gets the new mark even if its rod is the equipped one. Without an equipped rod
    // nothing matches, as null entries were skipped above.
    const std::string* mark = i == 0                   ? &LTX::Event_RodSmith_NewMark()
                              : _rodList[i] == equiped ? &LTX::Event_RodSmith_EquipMark()
                                                       : nullptr;
    Show(slot._newMark, mark != nullptr);
    if (mark != nullptr && slot._newMarkText != nullptr) slot._newMarkText->text(*mark);
  }
  ShowSelectMessage();
}

void UIDropRodSelect::ShowSelectMessage() {
  ShowNavigator(LTX::Event_RodSmith_SelectDropRod());
}

void UIDropRodSelect::SetSelectedIndex(int32_t index) {
  // The cursors are updated before the range check, so -1 matches no slot and clears them all.
  for (size_t i = 0; i < _uiItems.size(); ++i) Show(_uiItems[i]._cursor, static_cast<int32_t>(i) == index);
  // An index outside the list or on an empty entry counts as deselecting, and the prompt to choose
  // returns.
  if (index < 0 || index >= static_cast<int32_t>(_rodList.size()) || _rodList[static_cast<size_t>(index)] == nullptr) {
    _selectedIndex = -1;
    _selectedRodData = nullptr;
    _selectedMstRod = nullptr;
    ShowSelectMessage();
    return;
  }
  _selectedIndex = index;
  _selectedRodData = _rodList[static_cast<size_t>(index)];
  _selectedMstRod = _selectedRodData->mstRod();
  ShowNavigator(_selectedRodData->helpText());
}

void UIDropRodSelect::OnClickDecide() {
  // Nothing is selected before the first tap, and Close clears the selection too.
  if (_selectedRodData == nullptr) return;
  StartCoroutine(CoDecide());
}

eng::Routine UIDropRodSelect::CoDecide() {
  std::string effects;
  for (const MasterData::RodEffect* effect : _selectedRodData->mstEffects()) {
    // Puts each effect on its own line, so effects A and B become "A\nB\n".
    if (effect != nullptr) effects += effect->text().current + "\n";
  }
  eng::Sprite* icon = RodIcon(*_selectedRodData);
  co_await DialogWindowWithIcon::CoOpenYesNo(eng::sys::Format(LTX::Event_RodSmith_ConfirmDropRod(), effects), icon,
                                             {0.f, 0.f});
  // On No the window and the selection stay as they are, and the player can choose again.
  if (DialogWindowWithIcon::result() == DialogWindowWithIcon::Result::No) co_return;
  Close();
  // Set after Close, so a caller that sees Decide finds the window already hidden. Close clears
  // the rod pointers but not _selectedIndex, which the caller still has to read.
  _result = Result::Decide;
}

// Leaves coroutines running, since CoDecide calls it and then goes on to set the result.
void UIDropRodSelect::Close() {
  _selectedRodData = nullptr;
  _selectedMstRod = nullptr;
  InfoMessageUICtrl::Hide();
  if (_root != nullptr) _root->SetActive(false);
  _backKey.Observe(false);
}

bool UIDropRodSelect::OnPushBackKey() {
  if (!isShown()) return false;
  // The choice cannot be skipped, so the back key offers to quit the app and _result stays None.
  Utility::ShowAppQuitDialog();
  return true;
}
