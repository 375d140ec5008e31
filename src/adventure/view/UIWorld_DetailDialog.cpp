/*
 * Shows the courses of the location chosen on the map and starts an adventure on the one selected.
 * The location arrives through a process-wide pointer that must be set before the dialog opens.
 * OnOpen fills the slots through SetupCourseButton and picks one through SetSelectedItem, which
 * also handles later taps and updates the gauges and the decide button. OnClickNext checks the
 * money and hands over to CoDecide, which asks for confirmation, records the journey, takes the
 * fee, saves and changes the scene.
 */
#include "adventure/view/UIWorld_DetailDialog.h"

#include <memory>
#include <vector>

#include "adventure/view/WorldCtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SceneSystem.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"
#include "savedata/ADVData.h"
#include "savedata/ADVOpenData.h"
#include "savedata/BreederData.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace World {

namespace {
using Status = ADVOpenData::Status;
// Kept outside the dialog so that the map screen can set it without holding a reference to this
// layer. It is null until a location is first tapped.
eng::ProcessStatic<const MasterData::ADVLocation*> choosed{nullptr};

Status CourseStatus(const GameData& game, const MasterData::ADV& row) {
  // Missing save data and a course without an entry both count as Unopen, so neither shows a new
  // mark.
  if (game.advOpenData == nullptr) return Status::Unopen;
  auto it = game.advOpenData->statusOfADVs.find(row.id());
  return it == game.advOpenData->statusOfADVs.end() ? Status::Unopen : it->second;
}
}  // namespace

const MasterData::ADVLocation* UIWorld_DetailDialog::choosedADVLocMaster() {
  return *choosed;
}
void UIWorld_DetailDialog::choosedADVLocMaster(const MasterData::ADVLocation* row) {
  *choosed = row;
}

void UIWorld_DetailDialog::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  if (auto* title = Layout::Require<eng::Text>(t, "win/separator/Text")) title->text(LTX::World_DestDetail_WinTitle());
  for (int32_t i = 0; i < static_cast<int32_t>(_courses.size()); ++i) {
    eng::Transform* node = Layout::Require(t, "win/Courses/Course_" + std::to_string(i));
    Course& slot = _courses[static_cast<size_t>(i)];
    // Set even when the node is missing, so the slot number is in place before SetupCourseButton
    // copies it into the tap handler.
    slot._index = i;
    if (node == nullptr) continue;
    slot._root = node->gameObject();
    slot._baseImage = slot._root->GetComponent<eng::Image>();
    slot._levelText = Layout::Require<eng::Text>(node, "Text_lv");
    slot._timeText = Layout::Require<eng::Text>(node, "Text_time");
    slot._priceText = Layout::Require<eng::Text>(node, "Text_price");
    slot._button = slot._root->GetComponent<UIButton>();
    slot._newMarkRoot = Layout::RequireNode(node, "NewMark");
    slot._cursor = Layout::RequireNode(node, "Cursor");
  }
  eng::Transform* grow = Layout::Require(t, "win/StatusGrow");
  for (size_t i = 0; i < _statusGrowUI.size(); ++i) {
    eng::Transform* item = Layout::Require(grow, "Item" + std::to_string(i));
    _statusGrowUI[i] = MapList::StatusGaugeRow::Bind(item);
    if (_statusGrowUI[i].guage != nullptr) {
      // The sprite numbers start at 1 while the rows start at 0: row 0 takes st_gauge_bar_01 and
      // row 5 takes st_gauge_bar_06.
      _statusGrowUI[i].guage->sprite(SpriteManager::GetSprite(
          SpriteAtlasID::Common, eng::sys::Format("st_gauge_bar_{0:D2}", static_cast<int32_t>(i) + 1)));
    }
  }
  if (auto* title = Layout::Require<eng::Text>(grow, "Title/Text")) title->text(LTX::ADV_DestWin_CourseDetailTitle());
  // This proxy is not kept, as nothing later addresses the close button. The next button's proxy
  // is stored because its colour and tap arrow change.
  ButtonProxy(Layout::RequireNode(t, "win/CloseButton"),
              eng::Delegate<void()>::Bind<&UIWorld_DetailDialog::OnClickClose>(this));
  _nextButton =
      ButtonProxy(Layout::RequireNode(t, "win/NextButton"),
                  eng::Delegate<void()>::Bind<&UIWorld_DetailDialog::OnClickNext>(this), LTX::Common_Decide());
}

void UIWorld_DetailDialog::OnOpen() {
  const MasterData::ADVLocation* location = choosedADVLocMaster();
  const auto game = GameData::current();
  if (location == nullptr || game == nullptr) return;
  HeaderUICtrl::SetMenuWinText(location->name().ToString());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) info->SetSortOrder(2);
  // Marks that nothing is selected yet. It has to be reset before the SetSelectedItem calls below,
  // which take -1 as the sign of a first selection.
  _selectedItem = -1;
  for (Course& slot : _courses)
    if (slot._root) slot._root->SetActive(false);
  const std::vector<const MasterData::ADV*>& rows = MasterData::ADV::Select(location->id());
  // A lone course goes into slot 1, the middle of the three, while several courses fill the slots
  // from 0 upwards.
  if (rows.size() == 1) {
    SetupCourseButton(rows[0], _courses[1]);
    SetSelectedItem(1);
  } else if (!rows.empty()) {
    int32_t selected = 0;
    for (size_t k = 0; k < rows.size() && k < _courses.size(); ++k) {
      // The last course that can be chosen wins. With three courses of which the third is locked,
      // slot 1 ends up selected.
      if (SetupCourseButton(rows[k], _courses[k])) selected = static_cast<int32_t>(k);
    }
    SetSelectedItem(selected);
  }
  // Opening the dialog is enough to clear the location's new mark. A course loses its own mark
  // when it is selected.
  if (game->advOpenData != nullptr) {
    auto it = game->advOpenData->statusOfLocations.find(location->id());
    if (it != game->advOpenData->statusOfLocations.end() && it->second == Status::NewMark) it->second = Status::Open;
  }
  if (game->storyProgress == StoryProgress::SelectAdvCourse && _nextButton.button())
    _nextButton.button()->SetTapArrow();
}

void UIWorld_DetailDialog::OnClose() {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) info->SetSortOrderToDefault();
}

bool UIWorld_DetailDialog::OnPushBackKey() {
  OnClickClose();
  return true;
}

// Fills one slot and returns true just when its course can be chosen. The row is stored before the
// early return, so a slot missing from the layout still knows its course.
bool UIWorld_DetailDialog::SetupCourseButton(const MasterData::ADV* row, Course& slot) {
  slot._mstAdv = row;
  if (slot._root == nullptr || row == nullptr) return false;
  slot._root->SetActive(true);
  // Done ahead of the skill test, so a locked course does not keep a handler from an earlier
  // opening.
  if (slot._button) slot._button->onClick().RemoveAllListeners();
  if (slot._levelText) slot._levelText->text(row->level() > 0 ? "Lv." + std::to_string(row->level()) : "---");
  const auto game = GameData::current();
  const int32_t skill =
      game && game->breederData ? game->breederData->GetSkillLevel(MasterEnum::BSkillKind::BSkillKind_ADVDest) : 0;
  // A course that asks for skill level 2 is locked for a player at level 1: it is dimmed, shows
  // the skill message in place of time and price, and gets no tap handler. Missing breeder data
  // counts as level 0.
  if (skill < row->BSkillLevel()) {
    if (slot._baseImage) slot._baseImage->color(eng::Color{0.4f, 0.4f, 0.4f, 1.f});
    if (slot._timeText) slot._timeText->text(LTX::World_DestDetail_BlvNotEnough());
    if (slot._priceText) slot._priceText->text(LTX::World_DestDetail_BlvNotEnough());
    if (slot._newMarkRoot) slot._newMarkRoot->SetActive(false);
    return false;
  }
  if (slot._baseImage) slot._baseImage->color(eng::Color{1.f, 1.f, 1.f, 1.f});
  if (slot._timeText) slot._timeText->text(eng::sys::Format(LTX::World_DestDetail_Time(), row->takeTime()));
  if (slot._priceText)
    slot._priceText->text(row->cost() == 0 ? LTX::World_DestDetail_CostFree() : std::to_string(row->cost()));
  // The slot number is captured by value, so the handler does not depend on the slot reference
  // passed in.
  if (slot._button) slot._button->onClick().AddListener([this, i = slot._index] { SetSelectedItem(i); });
  if (slot._newMarkRoot) slot._newMarkRoot->SetActive(game && CourseStatus(*game, *row) == Status::NewMark);
  return true;
}

void UIWorld_DetailDialog::SetSelectedItem(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(_courses.size())) return;
  Course& slot = _courses[static_cast<size_t>(index)];
  const auto game = GameData::current();
  // Read before _selectedItem is overwritten below. It is true once per opening, so the help text
  // is not shown again each time the player switches courses.
  const bool first = _selectedItem == -1;
  if (first && choosedADVLocMaster() != nullptr) {
    if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
      info->Display(InfoMessageWindowType::Default, choosedADVLocMaster()->helpText().ToString(),
                    InfoMessageSpeeker::Nav02);
  }
  for (Course& c : _courses)
    if (c._cursor) c._cursor->SetActive(false);
  if (slot._cursor) slot._cursor->SetActive(true);
  _selectedItem = index;
  if (slot._mstAdv == nullptr || game == nullptr) return;
  for (size_t i = 0; i < _statusGrowUI.size(); ++i) {
    // The gauges are emptied for the first selection alone, which drops the values left from the
    // previous opening before Show sets the new ones.
    if (first && _statusGrowUI[i].guage) _statusGrowUI[i].guage->fillAmount(0.f);
    // Row i shows rate i, so AdjustRates must hold at least as many entries as there are gauges,
    // six.
    _statusGrowUI[i].Show(static_cast<int32_t>(i), slot._mstAdv->AdjustRates()[i]);
  }
  if (game->advOpenData != nullptr) {
    auto it = game->advOpenData->statusOfADVs.find(slot._mstAdv->id());
    if (it != game->advOpenData->statusOfADVs.end() && it->second == Status::NewMark) {
      // Changes the status in the loaded save data and hides the mark at once, so the slot matches
      // without being set up again.
      it->second = Status::Open;
      if (slot._newMarkRoot) slot._newMarkRoot->SetActive(false);
    }
  }
  // The colour tells whether the fee can be paid, but the click handler stays attached.
  // OnClickNext therefore makes the same check and explains the refusal.
  _nextButton.SetColor(game->IsMoneyEnought(slot._mstAdv->cost()));
}

void UIWorld_DetailDialog::OnClickNext() {
  if (_selectedItem < 0) return;
  const MasterData::ADV* row = _courses[static_cast<size_t>(_selectedItem)]._mstAdv;
  const auto game = GameData::current();
  if (row == nullptr || game == nullptr) return;
  if (!game->IsMoneyEnought(row->cost())) {
    DialogWindow::OpenYes(LTX::World_DestDetail_GoldNotEnough(), LTX::Common_OK());
    return;
  }
  StartCoroutine(CoDecide(row));
}

// Waits for the player's answer and sets the journey up after a Yes.
eng::Routine UIWorld_DetailDialog::CoDecide(const MasterData::ADV* row) {
  co_await DialogWindow::CoOpenYesNo(eng::sys::Format(LTX::World_DestDetail_Confirm(), row->name().ToString()),
                                     LTX::Common_Yes(), LTX::Common_No(), nullptr, nullptr, false);
  // Fetched after the dialog rather than before it, since the answer may come much later and the
  // data must be the current one.
  const auto game = GameData::current();
  if (game == nullptr || game->advData == nullptr) co_return;
  if (DialogWindow::result() != DialogWindow::Result::Yes) {
    // On refusal the tutorial's arrow is put back on the decide button, and the story progress
    // stays at SelectAdvCourse.
    if (game->storyProgress == StoryProgress::SelectAdvCourse && _nextButton.button())
      _nextButton.button()->SetTapArrow();
    co_return;
  }
  if (game->storyProgress == StoryProgress::SelectAdvCourse) game->storyProgress = StoryProgress::PlayAdv;
  // The destination is filled in completely before StartADV receives it, as the single entry of
  // its list.
  auto dest = std::make_shared<ADVData::Destination>();
  dest->advID = row->id();
  dest->takeTime = row->takeTime();
  dest->InitializeBalloon(*row);
  dest->startTime = GameClock::Now();
  dest->status = ADVData::DestStatus::Going;
  game->advData->StartADV({dest});
  // The fee is taken after the journey is recorded and before the save, so progress, journey and
  // payment all land in the same save. The scene changes last.
  if (row->cost() > 0) game->ConsumeMoney(row->cost());
  GameData::Save();
  SceneSystem::instance()->ChangeScene(SceneName::ADV);
}

void UIWorld_DetailDialog::OnClickClose() {
  // Closing starts nothing and charges nothing; the back key takes the same path.
  ChangeUI(WorldCtrl::UILayer_Default);
}

}  // namespace World
