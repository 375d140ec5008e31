/*
 * Runs the world map's main screen. OnInitialize binds the icons, bars and buttons; OnOpen then
 * sets the buttons from the story progress and save data and starts either CoOpen or
 * CoOpenTutorial. The statuses in ADVOpenData decide what CoOpen does with a location: Open and
 * NewMark show at once, while OpenEffect is announced first and then becomes NewMark. Taps on the
 * map are held off by _touchRectEnable while announcements run. A tapped icon hands its location
 * to UIWorld_DetailDialog before the layer changes.
 */
#include "adventure/view/UIWorld_Default.h"

#include "adventure/ADVItemRule.h"
#include "adventure/WorldRule.h"
#include "adventure/view/UIWorld_DetailDialog.h"
#include "adventure/view/UIWorld_UseMap.h"
#include "adventure/view/WorldCtrl.h"
#include "app/AudioManager.h"
#include "app/HeaderUICtrl.h"
#include "app/SpriteManager.h"
#include "app/UICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/Utility.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVLocation.h"
#include "masterdata/BSkill.h"
#include "masterdata/Medal.h"
#include "savedata/ADVOpenData.h"
#include "savedata/BreederData.h"
#include "savedata/DPShopOpenData.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/MapHistoryData.h"
#include "savedata/MedalData.h"
#include "savedata/TimeTreasureBoxData.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace World {

namespace {
using Status = ADVOpenData::Status;
using Lock = Utility::EventSystemSetEnableLayer;

void PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}
Status LocationStatus(const ADVOpenData& open, MasterEnum::ADVLocation id) {
  // A location without an entry counts as Unopen. Using find rather than operator[] keeps a mere
  // query from adding entries to the save data.
  auto it = open.statusOfLocations.find(id);
  return it == open.statusOfLocations.end() ? Status::Unopen : it->second;
}
bool PlanSkillLearned(const GameData& game) {
  return game.breederData && game.breederData->IsSkillLearned(MasterEnum::BSkillKind::BSkillKind_MultiADV);
}
}  // namespace

// The root and the text are checked separately, so a bar that lacks one of them in the layout
// still handles the other.
void UIWorld_Default::InfoBar::Appear(const std::string& text) {
  if (_root) _root->SetActive(true);
  SetText(text);
}
void UIWorld_Default::InfoBar::Disappear() {
  if (_root) _root->SetActive(false);
}
void UIWorld_Default::InfoBar::SetText(const std::string& text) {
  if (_text) _text->text(text);
}

// Courses grouped by location, shared by all instances of the screen. Indexing a location that has
// no courses gives an empty list, so loops over it do nothing.
std::map<MasterEnum::ADVLocation, std::vector<const MasterData::ADV*>>& UIWorld_Default::advListByLocation() {
  static eng::ProcessStatic<std::map<MasterEnum::ADVLocation, std::vector<const MasterData::ADV*>>> list{};
  return *list;
}

bool UIWorld_Default::IsEnableTouchRect() const {
  return _touchRectEnable && UILayer::IsEnableTouchRect();
}

void UIWorld_Default::OnInitialize(eng::GameObject* root) {
  // Filled once per process. Without the empty check a second initialization would append each
  // course again. The list holds pointers to the master rows, so it relies on those rows staying
  // in place.
  if (advListByLocation().empty()) {
    for (const MasterData::ADV& row : MasterData::ADV::recoards()) advListByLocation()[row.location()].push_back(&row);
  }
  eng::Transform* t = root->transform();
  for (const MasterData::ADVLocation& row : MasterData::ADVLocation::recoards()) {
    const auto index = static_cast<size_t>(row.id());
    // The id doubles as the index into _uiItems, so None and ids beyond the array are left out.
    // Their items keep null pointers, which the later methods test through _root.
    if (row.id() == MasterEnum::ADVLocation::None || index >= _uiItems.size()) continue;
    // The number is padded to two digits: id 3 looks for DestIcon_03.
    eng::Transform* icon =
        Layout::RequireRecursive(t, eng::sys::Format("DestIcon_{0:D2}", static_cast<int32_t>(index)));
    if (icon == nullptr) continue;
    UIItem& item = _uiItems[index];
    item._root = icon->gameObject();
    item._icon = item._root->GetComponent<eng::Image>();
    item._label = item._root->GetComponentInChildren<eng::Text>(true);
    item._button = item._root->GetComponent<UIButton>();
    item._newMarkRoot = Layout::RequireNode(icon, "NewMark");
    item._recommendRoot = Layout::RequireNode(icon, "Recommend");
    if (auto* text = item._recommendRoot ? item._recommendRoot->GetComponentInChildren<eng::Text>(true) : nullptr)
      text->text(LTX::World_Recommend());
    if (item._icon) item._icon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, row.iconName()));
  }
  eng::Transform* buttons = Layout::Require(t, "Buttons");
  _multiADVButton = ButtonProxy(Layout::RequireNode(buttons, "Multi"), {}, LTX::World_MenuButton_Multi());
  _mapUseButton = ButtonProxy(
      Layout::RequireNode(buttons, "Use"), [this] { OnClickUseMap(false); }, LTX::World_MenuButton_UseMap());
  _mapUseButtonNewMark = Layout::RequireNode(buttons, "Use/NewMark");
  _mapGetButton = ButtonProxy(Layout::RequireNode(buttons, "Get"), {}, LTX::World_MenuButton_GetMap());
  _mapGetButtonNewMark = Layout::RequireNode(buttons, "Get/NewMark");
  _mapShareButton = ButtonProxy(Layout::RequireNode(buttons, "Share"), {}, LTX::World_MenuButton_ShareMap());
  // Sharing opens the same map layer as using a map; the flag passed here is what tells the two
  // apart.
  if (_mapShareButton.button()) _mapShareButton.button()->onClick().AddListener([this] { OnClickUseMap(true); });
  _dpShopButton = ButtonProxy(Layout::RequireNode(buttons, "DPShop"), {}, LTX::World_MenuButton_DPShop());
  _dpShopNewMark = Layout::RequireNode(buttons, "DPShop/NewMark");
  if (_multiADVButton.button())
    _multiADVButton.button()->onClick().AddListener([this] { ChangeUI(WorldCtrl::UILayer_Multi); });
  if (_mapGetButton.button())
    _mapGetButton.button()->onClick().AddListener([this] { ChangeUI(WorldCtrl::UILayer_GetMap); });
  if (_dpShopButton.button())
    _dpShopButton.button()->onClick().AddListener([this] { ChangeUI(WorldCtrl::UILayer_DPShop); });
  for (size_t i = 0; i < _infoBars.size(); ++i) {
    eng::Transform* bar = Layout::Require(t, "Info" + std::to_string(i));
    _infoBars[i]._root = Layout::NodeOf(bar);
    _infoBars[i]._text = Layout::Require<eng::Text>(bar, "Text");
    _infoBars[i].Disappear();
  }
}

void UIWorld_Default::OnOpen() {
  HeaderUICtrl::SetVisibilityMenuWin(false);
  HeaderUICtrl::SetVisibilityButtons(true);
  _touchRectEnable = true;
  const auto game = GameData::current();
  if (game == nullptr) return;
  // Must come before the tutorial test below: a player arriving with GotoAdvScene is moved to
  // SelectAdvCourse and so gets the tutorial on this very opening.
  if (game->storyProgress == StoryProgress::GotoAdvScene) game->storyProgress = StoryProgress::SelectAdvCourse;
  const bool tutorial = game->storyProgress == StoryProgress::SelectAdvCourse;
  // The planner and the map screens come with their own layers; a button without one stays hidden.
  auto* ui = GetParentScene<WorldCtrl>() ? GetParentScene<WorldCtrl>()->uiCtrl() : nullptr;
  const auto has = [ui](UILayerName layer) { return ui != nullptr && ui->Get(layer.c_str()) != nullptr; };
  _mapUseButton.SetActive(!tutorial && has(WorldCtrl::UILayer_UseMap));
  _mapShareButton.SetActive(!tutorial && has(WorldCtrl::UILayer_UseMap));
  _mapGetButton.SetActive(!tutorial && has(WorldCtrl::UILayer_GetMap));
  _multiADVButton.SetActive(!tutorial && PlanSkillLearned(*game) && has(WorldCtrl::UILayer_Multi));
  // Unlike the other four buttons, this one does not depend on the tutorial, just on the daily
  // battle event and the shop's layer.
  _dpShopButton.SetActive(game->eventData && game->eventData->IsDailyBattleEventOpened() &&
                          has(WorldCtrl::UILayer_DPShop));
  // The new marks ask their buttons whether they are active, so the SetActive calls above have to
  // run first. A hidden button then never leaves a mark switched on.
  if (_mapUseButtonNewMark)
    _mapUseButtonNewMark->SetActive(_mapUseButton.IsActive() && game->inventory && game->inventory->ExistsNewMap());
  const auto history = MapHistoryData::current();
  if (_mapGetButtonNewMark)
    _mapGetButtonNewMark->SetActive(_mapGetButton.IsActive() && history && history->ExistsNew());
  if (_dpShopNewMark)
    _dpShopNewMark->SetActive(_dpShopButton.IsActive() && game->dpShopOpenData &&
                              game->dpShopOpenData->existsAnyNewProduct());
  // Bars left from an earlier opening are cleared here, because CoOpen shows just those that apply
  // now.
  for (InfoBar& bar : _infoBars) bar.Disappear();
  StartCoroutine(tutorial ? CoOpenTutorial() : CoOpen());
}

void UIWorld_Default::OnClose() {
  HeaderUICtrl::SetVisibilityButtons(false);
}

bool UIWorld_Default::OnPushBackKey() {
  ShowAppQuitDialog();
  return true;
}

void UIWorld_Default::OnClickLocation(const MasterData::ADVLocation* row) {
  // The choice has to be stored before the layer changes, since the dialog's OnOpen reads it and
  // returns early when it is null.
  UIWorld_DetailDialog::choosedADVLocMaster(row);
  ChangeUI(WorldCtrl::UILayer_DetailDialog);
}

void UIWorld_Default::OnClickUseMap(bool forShare) {
  const auto game = GameData::current();
  // With no map to pick, a message takes the place of the map layer, for using and sharing alike.
  if (game == nullptr || game->inventory == nullptr || game->inventory->_mapList.empty()) {
    DialogWindow::OpenYes(LTX::World_DontHaveMap(), LTX::Common_OK());
    return;
  }
  // The mode is written before the change of layer so that it is already in place when the map
  // layer opens.
  UIWorld_UseMap::startParam().forShare = forShare;
  ChangeUI(WorldCtrl::UILayer_UseMap);
}

// Shows one icon with its name, marks and tap handler. The id indexes _uiItems without a range
// check, so callers must pass a row whose id lies within the array.
void UIWorld_Default::ShowLocation(const MasterData::ADVLocation& row, bool newMark, bool recommend) {
  UIItem& item = _uiItems[static_cast<size_t>(row.id())];
  if (item._root == nullptr) return;
  item._root->SetActive(true);
  if (item._label) {
    item._label->text(row.name().ToString());
    item._label->color(eng::Color{1.f, 1.f, 1.f, 1.f});
  }
  if (item._button) {
    // This runs again on later openings. Without the removal, handlers would pile up and a single
    // tap would call OnClickLocation several times.
    item._button->onClick().RemoveAllListeners();
    item._button->onClick().AddListener([this, r = &row] { OnClickLocation(r); });
  }
  if (item._newMarkRoot) item._newMarkRoot->SetActive(newMark);
  if (item._recommendRoot) item._recommendRoot->SetActive(recommend);
}

// Brings the map up in a fixed order: known locations, the planner tutorial, newly opened
// locations, newly added courses, then the info bars. Each announcement is awaited, so no two
// dialogs overlap.
eng::Routine UIWorld_Default::CoOpen() {
  const auto game = GameData::current();
  if (game == nullptr || game->advOpenData == nullptr || game->currentDragon == nullptr) co_return;
  ADVOpenData& open = *game->advOpenData;
  const auto recommend = WorldRule::MakeRecommendLocationStats(*game->currentDragon);
  std::vector<const MasterData::ADVLocation*> appearing;
  for (const MasterData::ADVLocation& row : MasterData::ADVLocation::recoards()) {
    const auto index = static_cast<size_t>(row.id());
    if (row.id() == MasterEnum::ADVLocation::None || index >= _uiItems.size() || _uiItems[index]._root == nullptr)
      continue;
    const Status status = LocationStatus(open, row.id());
    // Hidden first, so a location that is unopened or not to be shown does not keep its icon from
    // an earlier opening.
    _uiItems[index]._root->SetActive(false);
    if (!WorldRule::IsShownOnMap(row)) continue;
    if (status == Status::NewMark || status == Status::Open) {
      ShowLocation(row, status == Status::NewMark, recommend[index]);
    } else if (status == Status::OpenEffect) {
      // Held back so that the icon can appear together with the sound below.
      appearing.push_back(&row);
    }
  }
  // The tutorial is offered just once the planning skill is learned. When it does start, the loop
  // waits frame by frame until it ends, so the announcements come after it.
  if (PlanSkillLearned(*game) &&
      IStoryStage::slot().current()->ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_020, nullptr)) {
    while (IStoryStage::slot().current()->showingTutorial()) co_await eng::NextFrame();
  }
  if (!appearing.empty()) {
    // Two locks with different spans. The event system is off for the 0.5 and 0.85 second waits,
    // 1.35 seconds in all, and must be back on before the dialogs, which need a tap. The map's own
    // flag stays false until the end of this coroutine, so the map ignores touches while the
    // dialogs are up.
    _touchRectEnable = false;
    Utility::SetEventSystemEanble(false, Lock::Unknown);
    co_await eng::WaitForSeconds(0.5f);
    PlaySE(MasterEnum::SoundEffect::OpenRareADVDest);
    for (const MasterData::ADVLocation* row : appearing) ShowLocation(*row, false, false);
    co_await eng::WaitForSeconds(0.85f);
    Utility::SetEventSystemEanble(true, Lock::Unknown);
    for (const MasterData::ADVLocation* row : appearing) {
      PlaySE(MasterEnum::SoundEffect::JingleNewDestDialog);
      co_await DialogWindow::CoOpenYes(row->appearMsg().ToString());
      if (row->rareLocation() && game->medalData) {
        // The appearance is recorded before the total is read, so this one counts towards the
        // number the medal asks for.
        game->medalData->AddRareDestAppearNum(row->id());
        const MasterData::Medal* medal = MasterData::Medal::Select(MasterEnum::Medal::Medal_RareDestAppear);
        const bool appeared = medal != nullptr && game->medalData->GetAllRareDestAppearNum() >= medal->numParam();
        // Keeping the condition in a local lets it live in the coroutine frame for as long as the
        // await lasts.
        const std::function<bool()> appearCondition = [appeared] { return appeared; };
        co_await game->medalData->CoCheckAchieve(MasterEnum::Medal::Medal_RareDestAppear, appearCondition);
      }
    }
    // The statuses change after the last dialog has closed. If the coroutine ends before that,
    // they stay OpenEffect and the locations are announced again at the next opening.
    for (const MasterData::ADVLocation* row : appearing) {
      UIItem& item = _uiItems[static_cast<size_t>(row->id())];
      if (item._newMarkRoot) item._newMarkRoot->SetActive(true);
      if (item._recommendRoot) item._recommendRoot->SetActive(false);
      open.statusOfLocations[row->id()] = Status::NewMark;
      // The location's courses become NewMark along with it. This also keeps the course loop below
      // from announcing them a second time one by one.
      for (const MasterData::ADV* course : advListByLocation()[row->id()])
        open.statusOfADVs[course->id()] = Status::NewMark;
    }
  }
  const int32_t destLevel =
      game->breederData ? game->breederData->GetSkillLevel(MasterEnum::BSkillKind::BSkillKind_ADVDest) : 0;
  // Level 0 selects no skill row, so the loop is skipped and courses waiting in OpenEffect stay as
  // they are.
  if (const MasterData::BSkill* skill =
          destLevel > 0 ? MasterData::BSkill::Select(MasterEnum::BSkillKind::BSkillKind_ADVDest, destLevel) : nullptr) {
    // What remains in OpenEffect here are courses not covered by a location announced above. Each
    // becomes NewMark right after its own dialog, so those already read are not repeated if the
    // loop is cut short.
    for (const MasterData::ADV& course : MasterData::ADV::recoards()) {
      auto it = open.statusOfADVs.find(course.id());
      if (course.id() == MasterEnum::ADV::None || it == open.statusOfADVs.end() || it->second != Status::OpenEffect)
        continue;
      PlaySE(MasterEnum::SoundEffect::JingleNewDestDialog);
      co_await DialogWindow::CoOpenYes(
          eng::sys::Format(LTX::World_AddDest(), skill->title().ToString(), course.name().ToString()),
          LTX::Common_OK());
      open.statusOfADVs[course.id()] = Status::NewMark;
      _touchRectEnable = false;
    }
  }
  // Bars are filled from the first one without gaps. With a map discount the auto-tap text goes to
  // bar 1, without it to bar 0. At most two notices can apply, which is the size of _infoBars, so
  // a third kind needs a larger array.
  size_t nextBar = 0;
  if (game->timeTreasureBoxData && game->timeTreasureBoxData->mapDiscountable) {
    co_await eng::WaitForSeconds(0.1f);
    _infoBars[nextBar++].Appear(LTX::World_MapCostDiscount());
  }
  if (game->enabledADVAutoTap()) {
    co_await eng::WaitForSeconds(0.1f);
    InfoBar* bar = &_infoBars[nextBar];
    // Starts empty because the coroutine started next writes the text on its first pass. The
    // pointer leads into _infoBars, so the bar lives as long as this screen.
    bar->Appear("");
    StartCoroutine(CoUpdateAutoTapInfoText(bar));
  }
  // The flag is false here if a location or course was announced. The half second, counted in real
  // time, keeps a tap meant for the last dialog from also reaching the map.
  if (!_touchRectEnable) {
    co_await eng::WaitForSecondsRealtime(0.5f);
    _touchRectEnable = true;
  }
}

// The tutorial's version of the opening: all icons are hidden and just the tutorial location is
// shown, with both marks and a tap arrow, without consulting its status.
eng::Routine UIWorld_Default::CoOpenTutorial() {
  const auto game = GameData::current();
  for (UIItem& item : _uiItems)
    if (item._root) item._root->SetActive(false);
  const MasterData::ADVLocation* row = MasterData::ADVLocation::Select(MasterEnum::ADVLocation::Tutorial);
  if (row != nullptr && game != nullptr && game->advOpenData != nullptr) {
    ShowLocation(*row, true, true);
    if (UIButton* button = uiItem(MasterEnum::ADVLocation::Tutorial)._button) button->SetTapArrow();
    // The location is stored as Open but its courses as NewMark, so the detail dialog can still
    // mark the course as new.
    game->advOpenData->statusOfLocations[row->id()] = Status::Open;
    for (const MasterData::ADV* course : advListByLocation()[row->id()])
      game->advOpenData->statusOfADVs[course->id()] = Status::NewMark;
  }
  // This suspension makes the function a coroutine, as its Routine return type requires.
  co_await eng::NextFrame();
}

// Rewrites the remaining time ten times a second. GameData is fetched anew on each pass, and the
// loop ends by itself once auto-tap is no longer enabled.
eng::Routine UIWorld_Default::CoUpdateAutoTapInfoText(InfoBar* bar) {
  for (;;) {
    const auto game = GameData::current();
    if (game == nullptr || !game->enabledADVAutoTap()) co_return;
    bar->SetText(ADV::ADVItemRule::AutoTapRemainText());
    co_await eng::WaitForSeconds(0.1f);
  }
}

}  // namespace World
