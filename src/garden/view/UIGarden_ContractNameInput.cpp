/*
 * Names the new dragon and completes the contract. The Decide button becomes usable when editing
 * ends with some text, and CoClickDecide then checks the name, asks for confirmation and shows the
 * welcome. After the player's touch it writes the name, updates the related records, saves and
 * reloads the garden. It relies on ContractMain having put the new dragon into GameData.
 */
#include "garden/view/UIGarden_ContractNameInput.h"

#include <string>

#include "app/FooterUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/Format.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "garden/view/GardenDragonCtrl.h"
#include "savedata/AchievementUtil.h"
#include "savedata/AreanaData.h"
#include "savedata/ChampionshipData.h"
#include "savedata/DragonData.h"
#include "savedata/EventData.h"
#include "savedata/FoodConsumeData.h"
#include "savedata/GameData.h"
#include "savedata/RecordData.h"
#include "ui/DialogWindow.h"
#include "ui/WaitForTouchDisplay.h"

namespace Garden {

namespace {
void ShowNavigator(const std::string& message) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, message, InfoMessageSpeeker::Nav01);
  }
}
}  // namespace

void UIGarden_ContractNameInput::OnInitialize(eng::GameObject* root) {
  _inputField = Layout::Require<eng::InputField>(root->transform(), "InputField");
  eng::Transform* decide = Layout::Require(root->transform(), "decide_button");
  _decideButton = ButtonProxy(
      decide ? decide->gameObject() : nullptr, [this] { OnClickDeciede(); }, LTX::Common_Decide());
}

void UIGarden_ContractNameInput::OnOpen() {
  // A completed naming leaves this flag set, so each opening has to clear it or Decide would stay
  // dead.
  _deciding = false;
  if (GardenDragonCtrl* dragon = GardenDragonCtrl::instance()) dragon->MoveToCenterPos();
  ShowNavigator(LTX::Garden_Contract_Naming());
  _decideButton.SetActive(true);
  // Starts disabled because the field has just been emptied; the onEndEdit listener below enables
  // it once editing ends with text, and disables it again for an empty one.
  _decideButton.SetInteractive(false);
  if (_inputField == nullptr) return;
  _inputField->gameObject()->SetActive(true);
  _inputField->text("");
  if (auto* placeholder = dynamic_cast<eng::Text*>(_inputField->placeholder)) {
    placeholder->text(LTX::Garden_Contract_InputName());
  }
  // OnOpen can run more than once on the same field, and without this the listeners would pile up.
  _inputField->onEndEdit.RemoveAllListeners();
  _inputField->onEndEdit.AddListener([this](const std::string& text) { _decideButton.SetInteractive(!text.empty()); });
}

void UIGarden_ContractNameInput::OnClose() {
  // Gives back the footer that the contract's introduction had disabled.
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_All);
  FooterUICtrl::UpdateTurnDisplay();
}

void UIGarden_ContractNameInput::OnClickDeciede() {
  // One naming at a time: a second click while the dialogs run would save twice.
  if (_deciding) return;
  StartCoroutine(CoClickDecide());
}

eng::Routine UIGarden_ContractNameInput::CoClickDecide() {
  auto game = GameData::current();
  // Leaves before _deciding is set, so a missing dragon or field does not block later clicks.
  if (game == nullptr || game->currentDragon == nullptr || _inputField == nullptr) co_return;
  _deciding = true;
  std::string name = _inputField->text();
  std::string message;
  // When the check fails, message holds the reason to show the player.
  if (!Utility::NameCheckNotBlank(message, name)) {
    co_await DialogWindow::CoOpenYes(message);
    // Each way out that returns the player to the field has to clear the flag, or no further name
    // could be decided.
    _deciding = false;
    co_return;
  }
  std::string confirm = eng::sys::Format(LTX::Garden_Contract_NamingConfirm(), name);
  co_await DialogWindow::CoOpenYesNo(confirm);
  if (DialogWindow::result() != DialogWindow::Result::Yes) {
    _deciding = false;
    co_return;
  }
  // The name is settled, so the field and button go away before the welcome; the local copy in
  // name is what gets stored.
  _decideButton.SetActive(false);
  _inputField->gameObject()->SetActive(false);
  ShowNavigator(eng::sys::Format(LTX::Garden_Contract_Welcome(), name));
  co_await WaitForTouchDisplay(BackKeyObserver::Priority::SceneUI);
  InfoMessageUICtrl::Hide();
  // Nothing from here to the save waits, so the bookkeeping is not spread over several frames. A
  // new change to the contract's data belongs before the save, or this save will not contain it.
  game->currentDragon->name = name;
  game->currentDragon->contractDate = eng::sys::DateTime::Now();
  AchievementUtil::CheckOnContract();
  game->foodConsumeData->Reset();
  game->recordData->bredNum += 1;
  game->areanaData->ResetFirstRewardItemIndex();
  game->championshipData->ResetFirstRewardItemIndex();
  game->UpdateTurnRandomSeed();
  game->eventData->ConsumeAllRareDestination();
  game->eventData->LotteryEventHappen();
  GameData::Save();
  if (SceneSystem* scenes = SceneSystem::instance()) scenes->ChangeSceneAcrossBlank(SceneName::Garden, true);
}

}  // namespace Garden
