/*
 * Offers the dragon races for a new contract and creates the dragon once one is confirmed. OnOpen
 * builds the pages, and ChangePage hands over to ChangeRaceColor, which redraws what depends on
 * the race, the dragon model included. Arrows and swipes change _pageIndex, colour buttons change
 * the page's own _selectColorIndex, and SelectedRace reads the two together. Deciding runs
 * CoUpdate, which asks for confirmation, fills in GameData, plays the establishing scene and moves
 * on to the naming layer.
 */
#include "garden/view/UIGarden_ContractMain.h"

#include <algorithm>
#include <memory>

#include "app/AudioManager.h"
#include "app/DragonModel.h"
#include "app/EffectManager.h"
#include "app/HeaderUICtrl.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/input/Gestures.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/LstringExtension.h"
#include "foundation/MasterEnum/DragonRaceCategory.h"
#include "foundation/Utility.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/GardenDragonCtrl.h"
#include "masterdata/DragonRace.h"
#include "savedata/ChampionshipData.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/SwipeScrollPanel.h"
#include "ui/UIButton.h"

namespace Garden {

namespace {
// Serves both as the limit from which the "max" wording is used and as the highest number shown.
constexpr int32_t kMaxInitialContractPeriod = 50;

void SetText(eng::Text* text, const std::string& value) {
  if (text != nullptr) text->text(value);
}

// The sprite name is the race's icon name, an underscore and the variant. This layer uses "01" for
// the plain icon and "02" for the colour button that is selected.
eng::Sprite* RaceSprite(const MasterData::DragonRace& race, const char* variant) {
  SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(SpriteAtlasID::IconsB);
  return atlas != nullptr ? atlas->GetSprite(eng::sys::Format("{0}_{1}", race.colorIconName(), variant)) : nullptr;
}

void BindClick(UIButton* button, std::function<void()> action) {
  if (button == nullptr) return;
  // Old listeners are dropped first, so binding a button again replaces its action instead of
  // running both.
  button->onClick().RemoveAllListeners();
  button->onClick().AddListener(std::move(action));
}
}  // namespace

// Each offered race is compared with the last page only, so table order decides the pages. Offered
// categories 1, 1, 1, 1, 2 give three pages: three races of 1, one race of 1, one race of 2.
// Categories 1, 2, 1 also give three, as the last row does not return to the first page.
std::vector<UIGarden_ContractMain::Page> UIGarden_ContractMain::MakePages(const Inventory* inventory) {
  std::vector<Page> pages;
  for (const MasterData::DragonRace& race : MasterData::DragonRace::recoards()) {
    if (race.id() == MasterEnum::DragonRace::None) continue;
    const bool held = inventory != nullptr && inventory->GetItemNum(race.contractItem()) > 0;
    // A race without a contract item is always offered; with a null inventory those are the only
    // ones. A race skipped here does not break a run: its neighbours of one category still share a
    // page.
    if (race.contractItem() != MasterEnum::Item{} && !held) continue;
    const bool newPage = pages.empty() || pages.back().category != race.category();
    // A fourth variant in a row has no colour button; it opens a page of its own instead of being lost.
    const bool fullPage = !newPage && static_cast<int32_t>(pages.back()._races.size()) >= ColorButtonNum;
    if (fullPage) {
      eng::Log::Warning("More than 3 races of one category in a row: " +
                        std::to_string(static_cast<int32_t>(race.id())));
    }
    if (newPage || fullPage) pages.push_back(Page{race.category(), {}, 0});
    // The page stores a pointer to the master row, not a copy, so the rows must stay in place for
    // as long as the pages are used.
    pages.back()._races.push_back(&race);
  }
  return pages;
}

// The limit is tested first, so it wins over the other two wordings. With a race period of 35, 0
// extra turns give the "init" text with 35, 10 give the "added" text with 45, and 20 make 55,
// which gives the "max" text with 50.
std::string UIGarden_ContractMain::MakePeriodText(int32_t additionalTurn, int32_t contractPeriod) {
  const int32_t t = additionalTurn + contractPeriod;
  const std::string& format = t >= kMaxInitialContractPeriod ? LTX::Garden_Contract_TurnMax()
                              : additionalTurn <= 0          ? LTX::Garden_Contract_TurnInit()
                                                             : LTX::Garden_Contract_TurnAdded();
  return eng::sys::Format(format, std::min(t, kMaxInitialContractPeriod));
}

void UIGarden_ContractMain::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  eng::Transform* mover = Layout::Require(t, "Mover");
  for (int32_t i = 0; i < ColorButtonNum; ++i) {
    _colorButtons[static_cast<size_t>(i)] =
        Layout::Require<UIButton>(mover, eng::sys::Format("ColorWin/Button_{0}", i));
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    BindClick(_colorButtons[static_cast<size_t>(i)], [this, i] { OnClickColor(i); });
  }
  _raceColorImage = Layout::Require<eng::Image>(mover, "NameWin/Icon");
  _raceTitleText = Layout::Require<eng::Text>(mover, "NameWin/Text");
  if (eng::Transform* layout = Layout::Require(mover, "ExplainWin/Layout")) {
    for (int32_t i = 0; i < layout->childCount(); ++i) {
      // One entry is kept per child, even a null one, so that entry k always belongs to line k of
      // the explanation in ChangeRaceColor.
      _raceExplainTexts.push_back(Layout::Require<eng::Text>(layout, "L" + std::to_string(i)));
    }
  }
  _goldText = Layout::Require<eng::Text>(mover, "GoldAndTurn/Gold/Text");
  _turnText = Layout::Require<eng::Text>(mover, "GoldAndTurn/Turn/Text");
  _pageIndexText = Layout::Require<eng::Text>(mover, "ButtonLine/index_win/Text");
  eng::Transform* decide = Layout::Require(mover, "ButtonLine/decide_button");
  _decideButton = ButtonProxy(
      decide ? decide->gameObject() : nullptr, [this] { OnClickDeciede(); }, LTX::Common_Decide());
  _leftScrollButton = Layout::Require<UIButton>(mover, "LeftArrow");
  _rightScrollButton = Layout::Require<UIButton>(mover, "RightArrow");
  BindClick(_leftScrollButton, [this] { OnClickPageLeft(); });
  BindClick(_rightScrollButton, [this] { OnClickPageRight(); });
  _establishText = Layout::Require<eng::Text>(t, "establish_text");
  _championMark = Layout::Require<eng::Image>(mover, "ChampionMark");
  _swipePanel = Layout::Require<SwipeScrollPanel>(t, "SwipePanel");
  if (_swipePanel != nullptr) {
    _swipePanel->OnDetectSwipe.Add([this](const eng::TouchFinger& finger) { SwipeScrollPanel_OnDetectSwipe(finger); });
  }
}

void UIGarden_ContractMain::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::Garden_Contract_WinTitle());
  SetActiveSubNode(true);
  // This text belongs to the scene after the confirmation; CoUpdate brings it up.
  if (_establishText != nullptr) _establishText->gameObject()->SetActive(false);
  _enableTouchRect = true;
  auto game = GameData::current();
  // Built anew on each opening, because the held contract items decide what is offered. This also
  // sets every page back to its first colour.
  _pages = MakePages(game ? game->inventory.get() : nullptr);
  if (_pages.empty()) eng::Log::Error("No dragon race is offered for a contract");
  // With a single page the arrows are switched off. A swipe still reaches the page handlers, but
  // there the wrap leads back to page 0.
  const bool paging = _pages.size() >= 2;
  if (_leftScrollButton != nullptr) _leftScrollButton->interactable(paging);
  if (_rightScrollButton != nullptr) _rightScrollButton->interactable(paging);
  auto* ctrl = GetParentScene<GardenCtrl>();
  if (GardenDragonCtrl* dragon = GardenDragonCtrl::instance(); dragon != nullptr && dragon->dragonModel() != nullptr) {
    dragon->dragonModel()->SetVisibility(true);
    if (ctrl != nullptr && ctrl->dragonContractStayPos() != nullptr) {
      dragon->BeginToContract(ctrl->dragonContractStayPos()->position());
    }
    dragon->SetTouchEnable(true);
  }
  // Paired with the removal in OnClose, which has to name the same object.
  if (ctrl != nullptr && _swipePanel != nullptr) ctrl->AddTouchRectThroughUI(_swipePanel->gameObject());
  // Comes after the model has been made visible and the pages exist, since it applies the first
  // race to the model.
  ChangePage(0);
  IStoryStage::slot().current()->ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_001, nullptr);
}

// Releases the sprites of the races that were offered, except for the one the model is showing,
// which is still on screen when the next layer opens. Without a model the shown race is None, and
// as MakePages leaves None out, every offered race is released.
void UIGarden_ContractMain::OnClose() {
  if (auto* ctrl = GetParentScene<GardenCtrl>(); ctrl != nullptr && _swipePanel != nullptr) {
    ctrl->RemoveTouchRectThroughUI(_swipePanel->gameObject());
  }
  GardenDragonCtrl* dragon = GardenDragonCtrl::instance();
  if (dragon != nullptr) dragon->SetTouchEnable(false);
  const DragonModel* model = dragon != nullptr ? dragon->dragonModel() : nullptr;
  const MasterEnum::DragonRace shown = model != nullptr ? model->race() : MasterEnum::DragonRace::None;
  for (const Page& page : _pages) {
    for (const MasterData::DragonRace* race : page._races) {
      if (race->id() != shown) DragonModel::UnloadSpriteData(race->id());
    }
  }
}

bool UIGarden_ContractMain::OnPushBackKey() {
  ShowAppQuitDialog();
  return true;
}

// Wraps around at the first page: with four pages, index 0 goes to 3. The empty check is needed
// because the wrap would otherwise give index -1.
void UIGarden_ContractMain::OnClickPageLeft() {
  if (_pages.empty()) return;
  ChangePage(_pageIndex == 0 ? static_cast<int32_t>(_pages.size()) - 1 : _pageIndex - 1);
}

// The mirror of OnClickPageLeft: with four pages, index 3 goes back to 0.
void UIGarden_ContractMain::OnClickPageRight() {
  if (_pages.empty()) return;
  ChangePage(_pageIndex >= static_cast<int32_t>(_pages.size()) - 1 ? 0 : _pageIndex + 1);
}

void UIGarden_ContractMain::SwipeScrollPanel_OnDetectSwipe(const eng::TouchFinger& finger) {
  // A finger moving left pulls the next page in, as the right arrow does. A horizontal delta of
  // exactly 0 counts as a move to the previous page.
  if (finger.swipeScreenDelta.x < 0.f) {
    OnClickPageRight();
  } else {
    OnClickPageLeft();
  }
}

// Shows the page and then selects the colour it remembers, so turning away and back keeps the
// player's choice. The label counts from 1: index 0 of four pages reads "1/4". With no pages it
// reads "1/1", the colour buttons are hidden and Decide is disabled.
void UIGarden_ContractMain::ChangePage(int32_t pageIndex) {
  _pageIndex = pageIndex;
  const int32_t count = static_cast<int32_t>(_pages.size());
  SetText(_pageIndexText, eng::sys::Format("{0}/{1}", pageIndex + 1, std::max(count, 1)));
  const Page* page = pageIndex >= 0 && pageIndex < count ? &_pages[static_cast<size_t>(pageIndex)] : nullptr;
  for (int32_t i = 0; i < ColorButtonNum; ++i) {
    UIButton* button = _colorButtons[static_cast<size_t>(i)];
    const bool shown = page != nullptr && i < static_cast<int32_t>(page->_races.size());
    if (button != nullptr) button->gameObject()->SetActive(shown);
    // Every visible button starts plain; ChangeRaceColor then marks the selected one.
    if (shown) SetColorButtonSprite(i, page->_races[static_cast<size_t>(i)], "01");
  }
  if (page == nullptr) {
    _decideButton.SetInteractive(false);
    return;
  }
  ChangeRaceColor(page->_selectColorIndex);
}

void UIGarden_ContractMain::SetColorButtonSprite(int32_t index, const MasterData::DragonRace* race,
                                                 const char* variant) {
  UIButton* button = index >= 0 && index < ColorButtonNum ? _colorButtons[static_cast<size_t>(index)] : nullptr;
  auto* image = button != nullptr ? button->GetComponent<eng::Image>() : nullptr;
  if (image != nullptr && race != nullptr) image->sprite(RaceSprite(*race, variant));
}

// Gives null when either index is out of range, which covers the empty page list, so callers have
// one check to make.
const MasterData::DragonRace* UIGarden_ContractMain::SelectedRace() const {
  if (_pageIndex < 0 || _pageIndex >= static_cast<int32_t>(_pages.size())) return nullptr;
  const Page& page = _pages[static_cast<size_t>(_pageIndex)];
  if (page._selectColorIndex < 0 || page._selectColorIndex >= static_cast<int32_t>(page._races.size())) return nullptr;
  return page._races[static_cast<size_t>(page._selectColorIndex)];
}

// Makes one colour of the current page the selected race and redraws its name, explanation, fee,
// period, icons and model. An index outside the page is ignored and leaves the selection as it
// was.
void UIGarden_ContractMain::ChangeRaceColor(int32_t colorIndex) {
  if (_pageIndex < 0 || _pageIndex >= static_cast<int32_t>(_pages.size())) return;
  Page& page = _pages[static_cast<size_t>(_pageIndex)];
  if (colorIndex < 0 || colorIndex >= static_cast<int32_t>(page._races.size())) return;
  // The old button is made plain before the new one is marked. In the opposite order, choosing the
  // selected colour again would leave it looking unselected.
  if (page._selectColorIndex >= 0 && page._selectColorIndex < static_cast<int32_t>(page._races.size())) {
    SetColorButtonSprite(page._selectColorIndex, page._races[static_cast<size_t>(page._selectColorIndex)], "01");
  }
  page._selectColorIndex = colorIndex;
  const MasterData::DragonRace& race = *page._races[static_cast<size_t>(colorIndex)];
  SetText(_raceTitleText, race.name().current);
  const std::vector<std::string> lines = LstringExtension::Split(race.text(), '\n');
  // Text fields beyond the last line are disabled, so no line of the previous race stays visible.
  // With five fields and a text of three lines, fields 3 and 4 go dark; lines beyond the last
  // field are not shown.
  for (size_t k = 0; k < _raceExplainTexts.size(); ++k) {
    eng::Text* text = _raceExplainTexts[k];
    if (text == nullptr) continue;
    text->enabled(k < lines.size());
    if (k < lines.size()) text->text(lines[k]);
  }
  SetText(_goldText,
          race.contractFee() <= 0 ? LTX::Garden_Contract_FreeFree() : Utility::MoneyFormatString(race.contractFee()));
  auto game = GameData::current();
  const auto category = static_cast<MasterEnum::DragonRaceCategory>(race.category());
  const auto champion =
      game != nullptr && game->championshipData != nullptr ? game->championshipData->GetCategory(category) : nullptr;
  // The mark needs a championship record for the race's category with everCompleteStat set;
  // without game data or a record it is hidden.
  if (_championMark != nullptr)
    _championMark->gameObject()->SetActive(champion != nullptr && champion->everCompleteStat);
  SetText(_turnText, MakePeriodText(game ? game->additionalTurn : 0, race.contractPeriod()));
  if (_raceColorImage != nullptr) _raceColorImage->sprite(RaceSprite(race, "01"));
  SetColorButtonSprite(colorIndex, &race, "02");
  if (GardenDragonCtrl* dragon = GardenDragonCtrl::instance(); dragon != nullptr && dragon->dragonModel() != nullptr) {
    dragon->dragonModel()->ChangeRace(race.id(), 0, false);
    dragon->dragonModel()->Play(SpriteAnim::AnimationName::Garden_Idle);
  }
  // A race that costs too much can still be looked at, but not decided on. OnClickDeciede checks
  // the money once more.
  _decideButton.SetInteractive(game != nullptr && game->IsMoneyEnought(race.contractFee()));
}

void UIGarden_ContractMain::OnClickDeciede() {
  const MasterData::DragonRace* race = SelectedRace();
  auto game = GameData::current();
  if (race == nullptr || game == nullptr) return;
  if (!game->IsMoneyEnought(race->contractFee())) {
    eng::Log::Warning("Money is not enought");
    return;
  }
  // The race is handed over as it was at the click, so the coroutine does not depend on the page
  // selection afterwards.
  StartCoroutine(CoUpdate(race));
}

// Any answer but Yes leaves before anything has changed. After a Yes the dragon is created first,
// then the report, voice and effect run for three seconds, and the fee is taken at the end.
eng::Routine UIGarden_ContractMain::CoUpdate(const MasterData::DragonRace* race) {
  std::string confirm = eng::sys::Format(LTX::Garden_Contract_Confirm(), race->name().current);
  co_await DialogWindow::CoOpenYesNo(confirm);
  if (DialogWindow::result() != DialogWindow::Result::Yes) co_return;
  auto game = GameData::current();
  if (game == nullptr) co_return;
  // IsEnableTouchRect reports false from here on, until the next OnOpen sets it again.
  _enableTouchRect = false;
  game->currentDragon = DragonData::Create(race->id(), false);
  // The battle result is replaced together with the dragon, so the new one does not start with its
  // predecessor's.
  game->currentDragonPvPBattleResult = std::make_shared<DragonData::BattleResult>();
  if (GardenDragonCtrl* dragon = GardenDragonCtrl::instance()) dragon->MoveToCenterPos();
  ActivateSubNodeExclusively("establish_text");
  SetText(_establishText, eng::sys::Format(LTX::Garden_Contract_Report(), race->name().current));
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(race->voice1());
  HeaderUICtrl::SetVisibility(false);
  EffectManager* effects = EffectManager::instance();
  // The number Play returns is needed to stop this same effect after the wait. The 0 used without
  // an effect manager is never passed to Stop.
  const int32_t effect = effects != nullptr ? effects->Play(MasterEnum::Effect::GardenContractEstablished) : 0;
  co_await eng::WaitForSeconds(3.f);
  if (effects != nullptr) effects->Stop(effect, true);
  HeaderUICtrl::SetVisibility(true);
  // Charged now but saved only with the name: a stop before naming leaves the money as it was saved.
  if (race->contractFee() > 0) game->ConsumeMoney(race->contractFee());
  ChangeUI(GardenCtrl::LayerContractNameInput);
}

}  // namespace Garden
