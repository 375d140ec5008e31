/*
 * Runs the garden's main menu: its buttons, the marks for news, the treasure box countdown and the
 * way to the farewell. OnInitialize binds the buttons once, while OnOpen refreshes the marks and
 * starts two coroutines side by side. One shows the feeding tutorial or the update question, the
 * other keeps the countdown current. The farewell button has its own coroutine, which refuses,
 * ends a running adventure or asks twice before changing layer.
 */
#include "garden/view/UIGarden_Default.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/SceneSystem.h"
#include "app/SystemObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "garden/view/GardenCtrl.h"
#include "savedata/ADVData.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "savedata/ShopOpenData.h"
#include "savedata/TimeTreasureBoxData.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace Garden {

namespace {
// Sets the label and click action of the button at parent/child and returns its object, which
// NewMark can then search. A node without a UIButton is reported but still returned; null means
// that the node itself was not found.
eng::GameObject* BindButton(eng::Transform* root, const char* parent, const char* child, const std::string& label,
                            std::function<void()> action) {
  eng::Transform* node = Layout::Require(Layout::Require(root, parent), child);
  if (node == nullptr) return nullptr;
  if (auto* text = node->gameObject()->GetComponentInChildren<eng::Text>(true)) text->text(label);
  if (auto* button = node->gameObject()->GetComponent<UIButton>()) {
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
  } else {
    Layout::Missing(node, "UIButton");
  }
  return node->gameObject();
}

eng::GameObject* NewMark(eng::GameObject* button) {
  eng::Transform* mark = button ? Layout::Require(button->transform(), "NewMark") : nullptr;
  if (mark == nullptr) return nullptr;
  // Hidden until OnOpen has looked at the save data.
  mark->gameObject()->SetActive(false);
  return mark->gameObject();
}

// Missing game data counts as being in the tutorial. Code that goes on after a false result can
// therefore use the game data without a null check of its own, as CoClickBye does.
bool InTutorial() {
  auto game = GameData::current();
  return game == nullptr || game->IsInTutorial();
}
}  // namespace

void UIGarden_Default::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  BindButton(t, "MoverR", "st_button", LTX::Garden_MenuStatus(), [this] { OnClickStatus(); });
  breederNewMark =
      NewMark(BindButton(t, "MoverR", "breeder_button", LTX::Garden_MenuBreeder(), [this] { OnClickBreeder(); }));
  BindButton(t, "MoverR", "item_button", LTX::Garden_MenuItem(), [this] { OnClickItem(); });
  shopNewMark = NewMark(BindButton(t, "MoverR", "shop_button", LTX::Garden_MenuShop(), [this] { OnClickShop(); }));
  BindButton(t, "MoverR", "equ_button", LTX::Garden_MenuEquip(), [this] { OnClickEquip(); });
  BindButton(t, "MoverR", "bye_button", LTX::Garden_MenuBye(), [this] { OnClickBye(); });
  BindButton(t, "MoverL", "photo_button", LTX::Garden_MenuPhoto(), [this] { OnClickPhoto(); });
  if (eng::Transform* time = Layout::Require(t, "Time")) {
    treasureBoxTimeRoot = time->gameObject();
    treasureBoxTimeText = Layout::RequireInChildren<eng::Text>(time, "Time text");
  }
}

void UIGarden_Default::OnOpen() {
  HeaderUICtrl::SetVisibilityButtons(true);
  HeaderUICtrl::SetVisibilityMenuWin(false);
  FooterUICtrl::UpdateTurnDisplay();
  auto game = GameData::current();
  if (breederNewMark != nullptr) {
    // The mark lights up while the breeder has skill points to spend; missing data hides it.
    breederNewMark->SetActive(game && game->breederData && game->breederData->skillPointConsumable);
  }
  if (shopNewMark != nullptr)
    shopNewMark->SetActive(game && game->shopOpenData && game->shopOpenData->existsAnyNewProduct());
  StartCoroutine(CoUpdateTimeTreasureBox());
  StartCoroutine(CoOpen());
}

void UIGarden_Default::OnClose() {
  HeaderUICtrl::SetVisibilityButtons(false);
}

bool UIGarden_Default::OnPushBackKey() {
  ShowAppQuitDialog();
  return true;
}

// With an accepted version, or no SystemObject to ask, it offers the feeding tutorial and stays
// until that is closed. Otherwise it shows only the update question, and the tutorial is not
// offered on this opening.
eng::Routine UIGarden_Default::CoOpen() {
  SystemObject* system = SystemObject::instance();
  if (system == nullptr || system->CheckRequireVersion()) {
    // The feeding page leads into the contract's second episode.
    IStoryStage& story = *IStoryStage::slot().current();
    if (story.ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_002, [] {
          if (StorySystem* player = StorySystem::instance())
            player->TryPlayEpisode(MasterEnum::Episode::Episode_Contract2);
        })) {
      while (story.showingTutorial()) co_await eng::NextFrame();
    }
    co_return;
  }
  // The store page is a phone platform's; on the desktop the store button only closes the question.
  std::string message = LTX::Garden_NeedUpdateDialog();
  co_await DialogWindow::CoOpenYesNo(message, LTX::Garden_NeedUpdateDialog_GoStore(), LTX::Common_No(), nullptr,
                                     nullptr, false);
}

// Refreshes the countdown about ten times a second. The tutorial is checked once, before the loop:
// during it the clock is hidden and the coroutine ends.
eng::Routine UIGarden_Default::CoUpdateTimeTreasureBox() {
  if (treasureBoxTimeRoot == nullptr) co_return;
  if (InTutorial()) {
    treasureBoxTimeRoot->SetActive(false);
    co_return;
  }
  while (true) {
    // The scene and the box are looked up on every pass, so a box that appears or goes away while
    // the menu is open is noticed.
    auto* ctrl = GetParentScene<GardenCtrl>();
    eng::Transform* box = ctrl && ctrl->objectsRoot() ? Layout::Find(ctrl->objectsRoot(), "TimeTreasureBox") : nullptr;
    const bool boxShown = box != nullptr && box->gameObject()->activeSelf();
    // The clock and the box take turns: the remaining time is shown only while no box is there to
    // open.
    treasureBoxTimeRoot->SetActive(!boxShown);
    auto game = GameData::current();
    if (!boxShown && treasureBoxTimeText != nullptr && game && game->timeTreasureBoxData) {
      // A wait that is already over counts as 0. The seconds are then split into hours, minutes
      // and seconds: 3725 gives 3725 / 3600 = 1, then 62 - 60 = 2, then 3725 % 60 = 5.
      const int32_t s = std::max(0, game->timeTreasureBoxData->CalcBoxAppearWaitSeconds());
      treasureBoxTimeText->text(
          eng::sys::Format(LTX::Garden_TimeTreasureBox_Time(), s / 3600, s / 60 - (s / 3600) * 60, s % 60));
    }
    co_await eng::WaitForSeconds(0.1f);
  }
}

void UIGarden_Default::OnClickBye() {
  StartCoroutine(CoClickBye());
}

// Takes one of three ways: a refusal during the tutorial, the cancelling of a running adventure,
// or the farewell itself. Both of the longer ways need two Yes answers, and nothing is changed
// before the second.
eng::Routine UIGarden_Default::CoClickBye() {
  auto game = GameData::current();
  // This also catches missing game data, which is why game is used below without a null check.
  if (InTutorial()) {
    DialogWindow::OpenYes(LTX::Garden_ByeRefuse2());
    co_return;
  }
  if (game->advData != nullptr && game->advData->goingOn) {
    std::string refuse = LTX::Garden_ByeRefuse3();
    co_await DialogWindow::CoOpenYesNo(refuse, LTX::Common_Yes(), LTX::Common_Cancel2(), nullptr, nullptr, false);
    if (DialogWindow::result() != DialogWindow::Result::Yes) co_return;
    std::string confirm = LTX::Garden_ByeConfirm3();
    co_await DialogWindow::CoOpenYesNo(confirm, LTX::Common_Yes(), LTX::Common_Cancel2(), nullptr, nullptr, true);
    if (DialogWindow::result() != DialogWindow::Result::Yes) co_return;
    // The adventure is cancelled and its result finished before the save, so the saved state has
    // no half-ended adventure. This way ends in a reloaded garden, not in the farewell; the player
    // has to choose the button again for that.
    game->advData->Cancel();
    game->advData->FinishResult();
    // Saved at once: reloading the garden must not bring the cancelled adventure back.
    GameData::Save();
    if (SceneSystem* scenes = SceneSystem::instance()) scenes->ChangeSceneAcrossBlank(SceneName::Garden, true);
    co_return;
  }
  std::string confirm = LTX::Garden_ByeConfirm();
  co_await DialogWindow::CoOpenYesNo(confirm);
  if (DialogWindow::result() != DialogWindow::Result::Yes) co_return;
  std::string confirm2 = LTX::Garden_ByeConfirm2();
  co_await DialogWindow::CoOpenYesNo(confirm2, LTX::Common_Yes(), LTX::Common_Cancel2(), nullptr, nullptr, true);
  // Only the layer changes here: no game data is touched on this way.
  if (DialogWindow::result() == DialogWindow::Result::Yes) ChangeUI(GardenCtrl::LayerBye);
}

}  // namespace Garden
