/*
 * Drives the arena's top screen: four mode buttons with their new marks and the auto-battle
 * switch. OnInitialize binds the nodes and handlers, and OnOpen starts CoOpen, which hides
 * everything, goes through the pending notices one at a time and only then shows what the rules
 * allow. The click handlers clear the new mark of the chosen mode where it has one and change to
 * its layer. The auto-battle setting lives in the game data; the label and the turning gear are
 * redrawn from it.
 */
#include "arena/view/UIAreana_Default.h"

#include "app/AudioManager.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "arena/AreanaRule.h"
#include "arena/view/AreanaCtrl.h"
#include "arena/view/UIAreana_EnemySelect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/FooterMenu.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "masterdata/DragonRace.h"
#include "masterdata/DragonRaceCategory.h"
#include "pvp/PvPSystem.h"
#include "savedata/AreanaData.h"
#include "savedata/ChampionshipData.h"
#include "savedata/DragonData.h"
#include "savedata/ExAreanaData.h"
#include "savedata/GameData.h"
#include "services/StorePage.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace Areana {

namespace {
constexpr float kGearSecondsPerTurn = 5.f;

void PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}

// Gives an empty string when there is no dragon, no race data or no category for it; the notice is
// then shown with an empty name.
std::string ChampionshipName(const GameData& game) {
  const auto& dragon = game.currentDragon;
  if (!dragon || dragon->raceData == nullptr) return {};
  const auto* category =
      MasterData::DragonRaceCategory::Select(static_cast<MasterEnum::DragonRaceCategory>(dragon->raceData->category()));
  return category ? category->championshipName().ToString() : std::string();
}
}  // namespace

// Kept for the process rather than the layer, so a request outlasts the screen and waits for its
// next opening; CoOpen clears it before asking.
eng::ProcessStatic<bool> UIAreana_Default::_requireReviewSuggestion{false};

void UIAreana_Default::OnInitialize(eng::GameObject* root) {
  eng::Transform* anchor = Layout::Require(root->transform(), "Mover/Anchor");
  _areanaButton =
      ButtonProxy(Layout::RequireNode(anchor, "AreanaButton"),
                  eng::Delegate<void()>::Bind<&UIAreana_Default::OnClickAreana>(this), LTX::Areana_AreanaButton());
  _championshipButton = ButtonProxy(Layout::RequireNode(anchor, "ChampionshipButton"),
                                    eng::Delegate<void()>::Bind<&UIAreana_Default::OnClickChampionship>(this),
                                    LTX::Areana_Championship());
  _pvpButton = ButtonProxy(Layout::RequireNode(anchor, "PvPButton"),
                           eng::Delegate<void()>::Bind<&UIAreana_Default::OnClickPvP>(this), LTX::Areana_PvPButton());
  _exAreanaButton =
      ButtonProxy(Layout::RequireNode(anchor, "ExAreanaButton"),
                  eng::Delegate<void()>::Bind<&UIAreana_Default::OnClickExAreana>(this), LTX::Areana_ExAreana());
  _areanaButtonExclam = Layout::RequireNode(anchor, "AreanaButton/Exclam");
  _championshipButtonExclam = Layout::RequireNode(anchor, "ChampionshipButton/Exclam");
  _exAreanaExclam = Layout::RequireNode(anchor, "ExAreanaButton/Exclam");
  eng::Transform* autoBattle = Layout::Require(root->transform(), "Mover/AutoBattleButton");
  _autoBattleButtonRoot = Layout::NodeOf(autoBattle);
  _autoBattleToggle = Layout::Require<eng::Toggle>(autoBattle, "Toggle");
  _autoBattleText = Layout::Require<eng::Text>(autoBattle, "Toggle/Text");
  _autoBattleGearTrans = Layout::Require(autoBattle, "Gear");
  if (auto* title = Layout::Require<eng::Text>(autoBattle, "Title")) title->text(LTX::Areana_AutoBattle());
  if (_autoBattleToggle) _autoBattleToggle->onValueChanged.AddListener([this](bool on) { OnToggleAutoBattle(on); });
}

void UIAreana_Default::OnOpen() {
  // Reset before the routine starts, as CoOpen sets it only at its very end.
  _doneCoOpen = false;
  StartCoroutine(CoOpen());
}

void UIAreana_Default::OnClose() {
  HeaderUICtrl::SetVisibilityButtons(false);
}

bool UIAreana_Default::OnPushBackKey() {
  ShowAppQuitDialog();
  return true;
}

void UIAreana_Default::SetButtonsActive(bool active) {
  _areanaButton.SetActive(active);
  _championshipButton.SetActive(active);
  _pvpButton.SetActive(active);
  _exAreanaButton.SetActive(active);
}

eng::Routine UIAreana_Default::CoOpen() {
  if (PvP::PvPSystem* pvp = PvP::PvPSystem::instance()) pvp->CleanupState();
  // The buttons are hidden and the footer locked first, so no mode can be chosen while the notices
  // below are up.
  HeaderUICtrl::SetVisibilityMenuWin(false);
  HeaderUICtrl::SetVisibilityButtons(false);
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_None);
  SetButtonsActive(false);
  for (eng::GameObject* mark : {_areanaButtonExclam, _championshipButtonExclam, _exAreanaExclam})
    if (mark) mark->SetActive(false);
  if (_autoBattleButtonRoot) _autoBattleButtonRoot->SetActive(false);
  const auto game = GameData::current();
  // Without game data the screen stays in this hidden state, with the footer locked and
  // _doneCoOpen false.
  if (game == nullptr) co_return;
  AreanaCtrlStartParam& param = AreanaCtrl::startParam();
  if (param._unlockChampionship) {
    // Cleared before the dialog is awaited, so the notice isn't repeated if the layer is opened
    // again meanwhile.
    param._unlockChampionship = false;
    PlaySE(MasterEnum::SoundEffect::JingleStoryDialog);
    co_await DialogWindow::CoOpenYes(eng::sys::Format(LTX::Areana_UnlockChampionship(), ChampionshipName(*game)),
                                     LTX::Common_OK());
  }
  if (param._unlockExAreana) {
    param._unlockExAreana = false;
    PlaySE(MasterEnum::SoundEffect::JingleStoryDialog);
    co_await DialogWindow::CoOpenYes(LTX::Areana_UnlockExAreana(), LTX::Common_OK());
  }
  if (requireReviewSuggestion()) {
    requireReviewSuggestion() = false;
    co_await eng::WaitForSeconds(1.f);
    PlaySE(MasterEnum::SoundEffect::JingleStoryDialog);
    co_await DialogWindow::CoOpenYesNo(LTX::Areana_StoreReviewDialog(), LTX::Areana_StoreReviewButton(),
                                       LTX::Common_No(), {}, {}, false);
    if (DialogWindow::result() == DialogWindow::Result::Yes) StorePage::Open();
  }
  HeaderUICtrl::SetVisibilityButtons(true);
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_All);
  const AreanaRule::TopButtons shown = AreanaRule::ShownButtons(*game);
  _areanaButton.SetActive(shown.areana);
  _pvpButton.SetActive(shown.pvp);
  _championshipButton.SetActive(shown.championship);
  _exAreanaButton.SetActive(shown.exAreana);
  // A mark needs both a shown button and the newOpened flag of its save data; missing data counts
  // as not new.
  if (_areanaButtonExclam)
    _areanaButtonExclam->SetActive(shown.areana && game->areanaData && game->areanaData->newOpened);
  if (_championshipButtonExclam)
    _championshipButtonExclam->SetActive(shown.championship && game->championshipData &&
                                         game->championshipData->newOpened);
  if (_exAreanaExclam)
    _exAreanaExclam->SetActive(shown.exAreana && game->exAreanaData && game->exAreanaData->newOpened);
  if (AreanaRule::AutoBattleShown(*game)) {
    if (_autoBattleButtonRoot) _autoBattleButtonRoot->SetActive(true);
    // Sets the label and gear directly, so they are right even if assigning isOn below changes
    // nothing and reports nothing.
    RefreshAutoBattle();
    if (_autoBattleToggle) _autoBattleToggle->isOn(game->autoBattle);
    IStoryStage& stage = *IStoryStage::slot().current();
    // The opening waits here until the tutorial is gone, so _doneCoOpen is set only afterwards.
    stage.ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_021, nullptr);
    while (stage.showingTutorial()) co_await eng::NextFrame();
  }
  if (game->storyProgress == StoryProgress::SelectEnemy && _areanaButton.button())
    _areanaButton.button()->SetTapArrow();
  _doneCoOpen = true;
}

void UIAreana_Default::OnToggleAutoBattle(bool on) {
  // The sound depends on doneOpen(), so a change made while the screen is still opening, such as
  // the isOn assignment in CoOpen, is silent.
  if (doneOpen()) PlaySE(MasterEnum::SoundEffect::Decide);
  if (const auto game = GameData::current()) game->autoBattle = on;
  RefreshAutoBattle();
}

// Stops the running gear routine before starting another; two at once would turn the gear at
// double speed. The handle is emptied so that a stopped routine isn't stopped again.
void UIAreana_Default::RefreshAutoBattle() {
  if (_gearTurn) StopCoroutine(_gearTurn);
  _gearTurn = {};
  const auto game = GameData::current();
  const bool on = game && game->autoBattle;
  if (_autoBattleText) _autoBattleText->text(on ? LTX::Areana_InAutoBattle() : LTX::Areana_NotAutoBattle());
  if (on) _gearTurn = StartCoroutine(CoTurnGear());
}

// Has no end of its own while the gear exists; RefreshAutoBattle stops it when auto-battle goes
// off.
eng::Routine UIAreana_Default::CoTurnGear() {
  while (_autoBattleGearTrans != nullptr) {
    eng::Vector3 angles = _autoBattleGearTrans->localEulerAngles();
    // Scaled by frame time, so the speed doesn't depend on the frame rate: a frame of 0.02 seconds
    // turns the gear by 360 * 0.02 / 5 = 1.44 degrees.
    angles.z -= 360.f * eng::Time::deltaTime() / kGearSecondsPerTurn;
    _autoBattleGearTrans->localEulerAngles(angles);
    co_await eng::NextFrame();
  }
}

void UIAreana_Default::OnClickAreana() {
  // Visiting the mode counts as having seen it, so its mark is gone the next time the screen
  // opens.
  if (const auto game = GameData::current(); game && game->areanaData) game->areanaData->newOpened = false;
  ChangeUI(AreanaCtrl::UILayer_RankSelect);
}

void UIAreana_Default::OnClickChampionship() {
  // Set before the layer changes, so the enemy selection finds it when it opens for the
  // championship.
  UIAreana_EnemySelect::startParam().championship = true;
  if (const auto game = GameData::current(); game && game->championshipData) game->championshipData->newOpened = false;
  ChangeUI(AreanaCtrl::UILayer_EnemySelect);
}

void UIAreana_Default::OnClickPvP() {
  ChangeUI(AreanaCtrl::UILayer_VsModeSelect);
}

void UIAreana_Default::OnClickExAreana() {
  if (const auto game = GameData::current(); game && game->exAreanaData) game->exAreanaData->newOpened = false;
  ChangeUI(AreanaCtrl::UILayer_ExRankSelect);
}

}  // namespace Areana
