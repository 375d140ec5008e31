/*
 * Runs the dialogue at the end of a contract as a chain of coroutines that starts when the layer
 * opens. CoUpdate chooses the path from the turns left, the player's answers and the flag for a
 * return from the photo. Its helpers wait for a button and leave their answer in shared fields,
 * _yesNoSelect and _recontract, which the caller reads once the wait is over. A recontract is
 * completed and saved here, while a farewell is passed on to CoUpdateFarewell.
 */
#include "garden/view/UIGarden_Bye.h"

#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneSystem.h"
#include "app/ScreenFadeSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIGarden_Photo.h"
#include "garden/view/UIModule_BreederGrowUP.h"
#include "masterdata/Item.h"
#include "menu/AchievementList.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"
#include "ui/WaitForClickButton.h"

namespace Garden {

void UIGarden_Bye::UIItem::Initialize(eng::Transform* root) {
  _root = root->gameObject();
  _icon = Layout::Require<eng::Image>(root, "ItemIcon");
  _cursor = Layout::Require<eng::Image>(root, "Cursor");
  if (_cursor != nullptr) _cursor->enabled(false);
  // The button sits on the cell's root and not on a child, so it is fetched as a component and its
  // absence is reported by hand.
  _button = _root->GetComponent<UIButton>();
  if (_button == nullptr) Layout::Missing(root, "UIButton");
}

void UIGarden_Bye::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  if (eng::Transform* next = Layout::Require(t, "Mover/Button")) {
    _nextButton = ButtonProxy(next->gameObject(), {}, LTX::Common_Next());
  }
  if (eng::Transform* win = Layout::Require(t, "Mover/Win")) {
    _dialogRoot = win->gameObject();
    if (eng::Transform* items = Layout::Require(win, "Items")) {
      for (int32_t i = 0; i < items->childCount(); ++i) {
        // Cells are found by name, not by child order. A missing name is skipped and later cells
        // close the gap: without Item1, Item2 gets index 1 in _uiItems.
        eng::Transform* cell = Layout::Require(items, "Item" + std::to_string(i));
        if (cell == nullptr) continue;
        UIItem& item = _uiItems.emplace_back();
        item.Initialize(cell);
        // The listener captures the index and not the cell's address, because a later emplace_back
        // may reallocate _uiItems and move the cells already in it.
        const int32_t index = static_cast<int32_t>(_uiItems.size()) - 1;
        if (item._button != nullptr) {
          item._button->onClick().RemoveAllListeners();
          item._button->onClick().AddListener([this, index] { SetSelectedItem(index); });
        }
      }
    }
  }
  // The present box belongs to the scene's object root, not to this layer's root, so it is looked
  // up there. It stays hidden until CoPresentBoxFall switches it on.
  if (auto* ctrl = GetParentScene<GardenCtrl>(); ctrl != nullptr && ctrl->objectsRoot() != nullptr) {
    if (eng::Transform* stuff = Layout::Require(ctrl->objectsRoot(), "FarewellPresentBoxStuff")) {
      _presentBoxStuffRoot = stuff->gameObject();
      _presentBoxTrans = Layout::Require(stuff, "Sprite");
      _presentBoxDropPos = Layout::Require(stuff, "DropPos");
      _presentBoxFallPos = Layout::Require(stuff, "FallPos");
      _presentBoxShadow = Layout::Require(stuff, "FallPos/Shadow");
      _presentBoxStuffRoot->SetActive(false);
    }
  }
  if (eng::Transform* yesNo = Layout::Require(t, "Mover/ButtonYesNo")) {
    _buttonYesNoRoot = yesNo->gameObject();
    eng::Transform* yes = Layout::Require(yesNo, "YesButton");
    eng::Transform* no = Layout::Require(yesNo, "NoButton");
    // The handlers only record the answer. CoYesNoSelect is waiting on _yesNoSelect and resumes
    // when it is no longer None.
    _buttonYes = ButtonProxy(
        yes ? yes->gameObject() : nullptr, [this] { _yesNoSelect = YesNoSelect::Yes; }, LTX::Common_Yes());
    _buttonNo = ButtonProxy(
        no ? no->gameObject() : nullptr, [this] { _yesNoSelect = YesNoSelect::No; }, LTX::Common_No());
  }
  if (eng::Transform* pendant = Layout::Require(t, "PendantWin")) _pendantWin.Initialize(pendant);
}

void UIGarden_Bye::OnOpen() {
  StartCoroutine(CoUpdate());
}

void UIGarden_Bye::OnClose() {
  // A return from the photo counts for one visit. With the flag cleared, the next opening plays
  // the full dialogue unless the photo screen sets it again.
  startParam->backFromPhoto = false;
  // The tween writes the box's position as it runs, so it is stopped if the layer closes during
  // the fall.
  _boxMove.Kill();
}

void UIGarden_Bye::SetFooterAndHeader(bool enable) {
  if (FooterUICtrl* footer = FooterUICtrl::instance())
    footer->SetInteractable(enable ? FooterMenu::_All : FooterMenu::_None);
  HeaderUICtrl::SetVisibilityButtons(enable);
}

// Hides everything the flow shows on demand, since an earlier visit may have left parts active:
// going to the photo, for example, leaves the yes and no buttons on.
void UIGarden_Bye::HideAll() {
  if (_dialogRoot != nullptr) _dialogRoot->SetActive(false);
  _nextButton.SetActive(false);
  if (_presentBoxStuffRoot != nullptr) _presentBoxStuffRoot->SetActive(false);
  if (_buttonYesNoRoot != nullptr) _buttonYesNoRoot->SetActive(false);
  _pendantWin.SetActive(false);
}

void UIGarden_Bye::SetInfoMessage(const std::string& message) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, message, InfoMessageSpeeker::Nav01);
  }
}

eng::Routine UIGarden_Bye::CoUpdate() {
  // The footer and header stay locked during the dialogue. In this coroutine only the recontract
  // path unlocks them, right before the scene change.
  SetFooterAndHeader(false);
  HideAll();
  auto game = GameData::current();
  if (game == nullptr || game->currentDragon == nullptr) co_return;
  // A shared pointer of its own keeps the dragon alive across the waits below.
  const std::shared_ptr<DragonData> dragon = game->currentDragon;
  // Turns left mean that the player ended the contract early. With 3 left this is true and no
  // recontract is offered; with 0 left it is false and CoUpdateRecontract runs.
  _fromByeButton = dragon->GetRemainTurn() > 0;
  _recontract = false;
  // After the photo this whole block is skipped, so the achievements are not collected again and
  // no question is repeated. _recontract is still false then, which leads straight to the
  // farewell.
  if (!startParam->backFromPhoto) {
    const std::string name = dragon->name.value_or("");
    SetInfoMessage(
        eng::sys::Format(_fromByeButton ? LTX::Garden_Bye_FromByeButton() : LTX::Garden_Bye_ContractOver(), name));
    co_await CoNextButton();
    const int64_t achieved = Header::AchievementList::HeadlessAllGet();
    if (achieved > 0) {
      co_await DialogWindow::CoOpenYes(
          eng::sys::Format(LTX::Garden_Bye_ReceiveAchieve(), Utility::MakeMoneyText(achieved)), LTX::Common_OK());
    }
    // While a tutorial is showing, the flow checks once per frame and then pauses for half a
    // second before the next question.
    if (IStoryStage& story = *IStoryStage::slot().current();
        story.ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_019, nullptr)) {
      while (story.showingTutorial()) co_await eng::NextFrame();
      co_await eng::WaitForSeconds(0.5f);
    }
    if (!_fromByeButton) co_await CoUpdateRecontract();
    if (!_recontract) {
      SetInfoMessage(LTX::Garden_Bye_TakePhoe());
      co_await CoYesNoSelect();
      if (_yesNoSelect == YesNoSelect::Yes) {
        // The photo screen comes back here with backFromPhoto set.
        UIGarden_Photo::startParam->fromBye = true;
        // The coroutine has to end here; running on would start the farewell while the photo layer
        // is taking over.
        ChangeUI(GardenCtrl::LayerPhoto);
        co_return;
      }
      if (_buttonYesNoRoot != nullptr) _buttonYesNoRoot->SetActive(false);
      InfoMessageUICtrl::Hide();
    }
  }
  if (startParam->backFromPhoto) co_await eng::WaitForSeconds(1.f);
  if (!_recontract) {
    StartCoroutine(CoUpdateFarewell());
    co_return;
  }
  SetInfoMessage(LTX::Garden_Bye_RecontractDone());
  co_await CoNextButton();
  InfoMessageUICtrl::Hide();
  co_await CoBreederExp(dragon->rank);
  // Both contract fields change before the save below, so the restarted turn count and the higher
  // recontract number are written together.
  dragon->__contractTurn = 0;
  dragon->recontractNum += 1;
  co_await ScreenFadeSystem::CoColorOUT(eng::Color::black(), -1.f);
  GameData::Save();
  SetFooterAndHeader(true);
  if (SceneSystem* scenes = SceneSystem::instance()) scenes->ChangeSceneAcrossBlank(SceneName::Garden, true);
}

// Alternates between the question and the pendant window. Cancel in the window leads back to the
// question, No leaves the loop with _recontract still false, and any other result of the window
// sets it.
eng::Routine UIGarden_Bye::CoUpdateRecontract() {
  auto game = GameData::current();
  const MasterData::Item* pendant = MasterData::Item::Select(PendantMasterID);
  const int32_t price = pendant != nullptr ? pendant->price() : 0;
  while (true) {
    SetInfoMessage(LTX::Garden_Bye_RecontractConfirm());
    co_await CoYesNoSelect();
    if (_yesNoSelect != YesNoSelect::Yes) break;
    // An owned pendant goes before a purchase: with one in the inventory and enough money, the
    // mode is Use. Unaffordable remains when there is neither a pendant nor the price.
    PendantWin::Mode mode = PendantWin::Mode::Unaffordable;
    if (game->inventory != nullptr && game->inventory->GetItemNum(PendantMasterID) > 0) {
      mode = PendantWin::Mode::Use;
    } else if (game->IsMoneyEnought(price)) {
      mode = PendantWin::Mode::Buy;
    }
    co_await _pendantWin.CoOpen(mode);
    if (_pendantWin.result() != PendantWin::Result::Cancel) {
      _recontract = true;
      break;
    }
  }
  if (_buttonYesNoRoot != nullptr) _buttonYesNoRoot->SetActive(false);
  InfoMessageUICtrl::Hide();
}

// Gives the same answer as the No button and so ends the wait in CoYesNoSelect.
bool UIGarden_Bye::OnPushBackKeyNo() {
  _yesNoSelect = YesNoSelect::No;
  return true;
}

eng::Routine UIGarden_Bye::CoYesNoSelect() {
  // The reset must come before the wait, or the previous answer would end it at once. The buttons
  // remain visible afterwards, and callers hide them when they are done asking.
  _yesNoSelect = YesNoSelect::None;
  if (_buttonYesNoRoot != nullptr) _buttonYesNoRoot->SetActive(true);
  const auto handler = BackKeyObserver::Handler::Bind<&UIGarden_Bye::OnPushBackKeyNo>(this);
  BackKeyObserver::AddHandler(handler, BackKeyObserver::Priority::SceneUI);
  co_await eng::WaitWhile([this] { return _yesNoSelect == YesNoSelect::None; });
  // The handler is registered only for the length of the question, so a later press of the back
  // key does not overwrite the answer.
  BackKeyObserver::RemoveHandler(handler);
}

eng::Routine UIGarden_Bye::CoNextButton() {
  _nextButton.SetActive(true);
  co_await WaitForClickButton(_nextButton.button());
  _nextButton.SetActive(false);
}

eng::Routine UIGarden_Bye::CoBreederExp(int32_t rank) {
  const int32_t exp = Utility::SafeGetArrayElem(VarietyParam::instance().FarewellBreederExpEachRank, rank);
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  // A rank that earns nothing, or a scene without the growth display, skips the step without any
  // wait.
  if (exp < 1 || host == nullptr) co_return;
  co_await host->uiBreeder().CoUpdate(exp);
  host->uiBreeder().SetActive(false);
}

// Switches the old cursor off before the new one on. An index out of range, such as -1, only
// clears the selection. The message list can be shorter than the cell list because ShowGoods
// stores texts for visible cells only, hence its separate bounds check.
void UIGarden_Bye::SetSelectedItem(int32_t index) {
  if (_selectedItem >= 0 && static_cast<size_t>(_selectedItem) < _uiItems.size()) {
    if (eng::Image* cursor = _uiItems[static_cast<size_t>(_selectedItem)]._cursor) cursor->enabled(false);
  }
  _selectedItem = index;
  if (index < 0 || static_cast<size_t>(index) >= _uiItems.size()) {
    _selectedItem = -1;
    return;
  }
  if (eng::Image* cursor = _uiItems[static_cast<size_t>(index)]._cursor) cursor->enabled(true);
  if (static_cast<size_t>(index) < _itemMessages.size()) SetInfoMessage(_itemMessages[static_cast<size_t>(index)]);
}

}  // namespace Garden
