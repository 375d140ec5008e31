/*
 * Runs the garden scene: each start decides who stands where, what can be touched and which UI
 * layer opens. OnSystemReady registers the layers and finds the nodes; OnStartScene then clears
 * the characters and branches on whether a dragon is under contract, before it sets up the lucky
 * visitors, the signboard and the treasure box. Taps on characters and the box start coroutines
 * that carry the dialogs, rewards and saves. Positions 1 and 2 hold the breeders, 3 holds
 * Person_004, and 5 to 8 hold the lucky or black characters.
 */
#include "garden/view/GardenCtrl.h"

#include <functional>
#include <memory>
#include <string>

#include "app/AdUtility.h"
#include "app/AudioManager.h"
#include "app/CharaSetupInfo.h"
#include "app/DragonModel.h"
#include "app/EffectManager.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/NotificationUICtrl.h"
#include "app/SceneSystem.h"
#include "app/ScreenFadeSystem.h"
#include "app/SimpleBreederCtrl.h"
#include "app/TouchRect.h"
#include "app/UICtrl.h"
#include "app/UtilityEventReward.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "garden/view/GardenDragonCtrl.h"
#include "garden/view/UIGarden_Breeder.h"
#include "garden/view/UIGarden_Bye.h"
#include "garden/view/UIGarden_Contract.h"
#include "garden/view/UIGarden_ContractMain.h"
#include "garden/view/UIGarden_ContractNameInput.h"
#include "garden/view/UIGarden_Default.h"
#include "garden/view/UIGarden_Diff.h"
#include "garden/view/UIGarden_Equip.h"
#include "garden/view/UIGarden_Inventory.h"
#include "garden/view/UIGarden_Photo.h"
#include "garden/view/UIGarden_Shop.h"
#include "garden/view/UIGarden_Status.h"
#include "garden/view/UIGarden_UseItemAbility.h"
#include "garden/view/UIGarden_UseItemFood.h"
#include "garden/view/UIGarden_UseItemSpecial.h"
#include "masterdata/ContractItem.h"
#include "masterdata/Event.h"
#include "savedata/ADVData.h"
#include "savedata/BreederData.h"
#include "savedata/EventData.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/TimeTreasureBoxData.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace Garden {

namespace {
using Anim = SpriteAnim::AnimationName;
constexpr int32_t kLuckyPlaceNum = 4;
// Places 0 to 3 become positions 5 to 8, clear of the positions 1 to 3 that SetupRegularCharacters
// fills.
constexpr int32_t kLuckyFirstPosition = 5;

// Missing data counts as no adventure.
bool AdventureGoingOn() {
  auto game = GameData::current();
  return game != nullptr && game->advData != nullptr && game->advData->goingOn;
}

// Lucky and black characters share this table, so a place keeps its pose whichever of them stands
// there. Place 3 takes the default.
Anim AnimOfPlace(int32_t place) {
  switch (place) {
    case 0: return Anim::Garden_Idle;
    case 1: return Anim::Garden_Yawn;
    case 2: return Anim::Garden_Sleep;
    default: return Anim::Garden_Delight;
  }
}
}  // namespace

// The layers have to be registered before a scene start, which changes to LayerContract,
// LayerDefault or LayerBye.
void GardenCtrl::OnSystemReady() {
  _objectsRoot = Layout::Require(transform(), "SpriteRoot/Objects");
  eng::Transform* uiRoot = Layout::Require(transform(), "UIRoot");
  uiCtrl()->Initialize(this, uiRoot);
  uiCtrl()->Register(LayerDefault, std::make_unique<UIGarden_Default>());
  uiCtrl()->Register(LayerContract, std::make_unique<UIGarden_Contract>());
  uiCtrl()->Register(LayerContractMain, std::make_unique<UIGarden_ContractMain>());
  uiCtrl()->Register(LayerContractNameInput, std::make_unique<UIGarden_ContractNameInput>());
  uiCtrl()->Register(LayerStatus, std::make_unique<UIGarden_Status>());
  uiCtrl()->Register(LayerBreeder, std::make_unique<UIGarden_Breeder>());
  uiCtrl()->Register(LayerInventory, std::make_unique<UIGarden_Inventory>());
  uiCtrl()->Register(LayerUseItemFood, std::make_unique<UIGarden_UseItemFood>());
  uiCtrl()->Register(LayerBye, std::make_unique<UIGarden_Bye>());
  uiCtrl()->Register(LayerDiff, std::make_unique<UIGarden_Diff>());
  uiCtrl()->Register(LayerShop, std::make_unique<UIGarden_Shop>());
  uiCtrl()->Register(LayerUseItemAbility, std::make_unique<UIGarden_UseItemAbility>());
  uiCtrl()->Register(LayerUseItemSpecial, std::make_unique<UIGarden_UseItemSpecial>());
  uiCtrl()->Register(LayerEquip, std::make_unique<UIGarden_Equip>());
  uiCtrl()->Register(LayerPhoto, std::make_unique<UIGarden_Photo>());
  if (_objectsRoot != nullptr) {
    _dragonContractStayPos = Layout::Require(_objectsRoot, "ContractDragonPos");
    InitializeCharaStandPoints(Layout::Require(_objectsRoot, "Chara"));
    _timeTreasureBoxRoot = Layout::Require(_objectsRoot, "TimeTreasureBox");
    timeTreasureBoxEffect =
        Layout::RequireInChildren<eng::ParticleSystem>(_timeTreasureBoxRoot, "TimeTreasureBox effect");
  }
  if (eng::Transform* turnAdd = Layout::Require(uiRoot, "TurnAdd")) {
    turnAddRoot = turnAdd->gameObject();
    turnAddPosRoot = Layout::Require(turnAdd, "Icon");
    turnAddText = Layout::RequireInChildren<eng::Text>(turnAddPosRoot, "Icon text");
    turnAddImage = turnAddPosRoot ? turnAddPosRoot->gameObject()->GetComponent<eng::Image>() : nullptr;
    // Stays hidden until CoTurnAddAnimation shows it.
    turnAddRoot->SetActive(false);
  }
}

void GardenCtrl::OnStartScene(SceneStartCause cause) {
  // Forgets the breeder of the earlier run, since RemoveAllChara below takes the characters away;
  // the contracted path looks it up again.
  if (cause == SceneStartCause::SecondTimeOnwards) _standBreeder = nullptr;
  HeaderUICtrl::SetSeqWinText(LTX::Garden_SeqWin());
  HeaderUICtrl::RegisterButtonsUI(uiCtrl());
  RemoveAllChara();
  GardenDragonCtrl* dragon = GardenDragonCtrl::instance();
  auto game = GameData::current();
  if (game != nullptr && game->currentDragon != nullptr) {
    eng::Log::Info("Dargon under contract");
    OnStartScene_WhenContracted();
  } else {
    eng::Log::Info("Dargon not contracted");
    // Hiding the model also matters further down, where its visibility tells whether the dragon is
    // at home.
    if (dragon != nullptr && dragon->dragonModel() != nullptr) dragon->dragonModel()->SetVisibility(false);
    StorySystem* story = StorySystem::instance();
    if (story != nullptr && story->TryPlayEpisode(MasterEnum::Episode::Episode_Contract1)) {
      // The episode takes over the scene, so the automatic fade-in is denied, and this path sets
      // up neither the regular characters nor a layer.
      denyAutoStartSceneFadeIN(true);
    } else {
      SetupRegularCharacters(false);
      uiCtrl()->Change(LayerContract);
    }
  }
  // Read only now because both branches above change the visibility. A dragon hidden for an
  // adventure or an episode counts as away, which leaves room for the lucky visitors.
  const bool dragonStays =
      dragon != nullptr && dragon->dragonModel() != nullptr && dragon->dragonModel()->GetVisibility();
  SetLuckiesOrBlackies(dragonStays);
  if (StartParam::instance()._notifiyOpenURL) {
    NotificationUICtrl::AppearGetMap();
    // A one-time notice: cleared here so the next start does not repeat it.
    StartParam::instance()._notifiyOpenURL = false;
  }
  SetSignboard(cause);
  SetTimeTreasureBox(cause);
  if (game != nullptr && game->storyProgress == StoryProgress::GotoAdvScene) {
    FooterUICtrl* footer = FooterUICtrl::instance();
    if (UIButton* adventure = footer ? footer->GetMenuButton(FooterMenu::Adventure) : nullptr) adventure->SetTapArrow();
  }
}

// Relies on OnStartScene having checked that the game data and its current dragon exist. A
// playable episode goes first and ends the method; otherwise the dragon, the characters, the
// placed items and the layer are set up for home or adventure.
void GardenCtrl::OnStartScene_WhenContracted() {
  SetupHappenEventChara();
  GardenDragonCtrl* dragon = GardenDragonCtrl::instance();
  if (StorySystem* story = StorySystem::instance(); story != nullptr && story->TryPlayableEpisode()) {
    eng::Log::Info("Play PlayableEpisode");
    if (dragon != nullptr && dragon->dragonModel() != nullptr) dragon->dragonModel()->SetVisibility(false);
    denyAutoStartSceneFadeIN(true);
    return;
  }
  eng::Log::Info("Normal sequence");
  auto game = GameData::current();
  const bool adv = AdventureGoingOn();
  if (dragon != nullptr && dragon->dragonModel() != nullptr) {
    // During an adventure the dragon is away: its model is hidden, and race and touch are left
    // alone.
    dragon->dragonModel()->SetVisibility(!adv);
    if (!adv) {
      dragon->dragonModel()->ChangeRace(*game->currentDragon);
      dragon->SetTouchEnable(true);
    }
  }
  // The waiting breeder can be tapped only when no adventure is running and the story stands at
  // DoneTutorial.
  SetupRegularCharacters(!adv && game->storyProgress == StoryProgress::DoneTutorial);
  // SetupRegularCharacters has just put the active breeder at position 1. An adventure hides that
  // character instead of removing it, so _standBreeder still serves SetupBreederRod.
  _standBreeder = GetCharaBreederCtrl(1);
  if (_standBreeder != nullptr && adv) _standBreeder->gameObject()->SetActive(false);
  PlaceContractItems();
  // A dragon with 0 turns left goes to LayerBye, but not during an adventure: then LayerDefault
  // opens whatever the count.
  uiCtrl()->Change(game->currentDragon->GetRemainTurn() != 0 || adv ? LayerDefault : LayerBye);
}

// Puts the inventory's contract items on their places in the scene. Place numbers start at 1 while
// both vectors start at 0, so element 0 belongs to P1.
void GardenCtrl::PlaceContractItems() {
  auto game = GameData::current();
  if (game == nullptr || game->inventory == nullptr) return;
  // The locators are collected once and kept. Three children give P1, P2 and P3, and the instances
  // get the same length, so one index serves both vectors.
  if (contractItemLocators.empty() && _objectsRoot != nullptr) {
    if (eng::Transform* items = Layout::Find(_objectsRoot, "Items")) {
      for (int32_t i = 1; i <= items->childCount(); ++i) {
        contractItemLocators.push_back(Layout::Find(items, "P" + std::to_string(i)));
      }
      placedContractInstances.assign(contractItemLocators.size(), CharaSetup::Instance{});
    }
  }
  for (size_t i = 0; i < contractItemLocators.size(); ++i) {
    const MasterEnum::ContractItem id = game->inventory->GetPutContractItem(static_cast<int32_t>(i) + 1);
    // The table's empty row answers for an empty place: it has no sprite to show.
    if (id == MasterEnum::ContractItem::None) continue;
    const MasterData::ContractItem* row = MasterData::ContractItem::Select(id);
    if (row == nullptr || contractItemLocators[i] == nullptr) continue;
    CharaSetup::Instance& placed = placedContractInstances[i];
    // An unchanged item stays as it stands; only a different one is removed and built anew.
    if (placed.IsActive() && placed.spaName() == row->SPA()) continue;
    CharaSetup::Remove(placed);
    CharaSetup::Setup(CharaSetupInfo(CharaType::SizeM, MasterEnum::Person::None, row->SPA(), Anim::Garden_Idle, true,
                                     false, nullptr, false),
                      contractItemLocators[i], placed);
  }
}

// Acts on the breeder found by the contracted start and does nothing while there is none.
void GardenCtrl::SetupBreederRod() {
  auto game = GameData::current();
  if (_standBreeder != nullptr && game != nullptr && game->breederData != nullptr) {
    _standBreeder->ChangeRod(game->breederData->equipRod);
  }
}

// Looks the breeders up by person, not by position, because the player's choice decides which of
// them stands at 1 and which at 2. A negative position means that the person is not there.
void GardenCtrl::SetupBreederAccessory() {
  eng::Log::Info("SetupBreederAccessory");
  const int32_t boyPos = FindCharaPosition(MasterEnum::Person::Person_001);
  if (SimpleBreederCtrl* boy = boyPos >= 0 ? GetCharaBreederCtrl(boyPos) : nullptr) {
    eng::Log::Info(" - boyPos:" + std::to_string(boyPos));
    boy->ApplyEquipedAccessory(Sex::Male);
  }
  const int32_t girlPos = FindCharaPosition(MasterEnum::Person::Person_002);
  if (SimpleBreederCtrl* girl = girlPos >= 0 ? GetCharaBreederCtrl(girlPos) : nullptr) {
    eng::Log::Info(" - girlPos:" + std::to_string(girlPos));
    girl->ApplyEquipedAccessory(Sex::Female);
  }
}

// Takes back the touch actions given at the start, so a tap after the scene has ended no longer
// reaches them.
void GardenCtrl::OnEndScene() {
  if (TouchRect* touch = SignboardTouch()) touch->SetAction(nullptr);
  if (TouchRect* touch = BoxTouch()) touch->SetAction(nullptr);
  if (GardenDragonCtrl* dragon = GardenDragonCtrl::instance()) dragon->SetTouchEnable(false);
  StartParam::instance()._notifiyOpenURL = false;
}

// The chosen breeder stands at position 1 and the other waits at 2. Without breeder data the
// choice falls to Male, so Person_001 is the active one.
void GardenCtrl::SetupRegularCharacters(bool waitBreederTouchable) {
  auto game = GameData::current();
  const bool boy = game == nullptr || game->breederData == nullptr || game->breederData->sex == Sex::Male;
  const MasterEnum::Person active = boy ? MasterEnum::Person::Person_001 : MasterEnum::Person::Person_002;
  const MasterEnum::Person waiting = boy ? MasterEnum::Person::Person_002 : MasterEnum::Person::Person_001;
  SetupChara(1, CharaSetupInfo(CharaType::Breeder, active, "", Anim::Garden_Idle, true, false, nullptr, false));
  std::function<void()> onWaitingTouch;
  if (waitBreederTouchable) {
    // Tested again at the tap, since an adventure or another layer may have begun after the setup.
    onWaitingTouch = [this] {
      if (!AdventureGoingOn() && uiCtrl()->IsCurrentLayerDefault()) StartCoroutine(CoSwitchBreeder());
    };
  }
  SetupChara(2, CharaSetupInfo(CharaType::Breeder, waiting, "", Anim::Garden_Yawn, false, false,
                               std::move(onWaitingTouch), false));
  const bool posey = game != nullptr && game->eventData != nullptr && game->eventData->IsPoseyEventHappeningNow();
  const bool daily = game != nullptr && game->eventData != nullptr && game->eventData->IsDailyBattleEventOpened();
  std::function<void()> onDivoTouch;
  if (daily) {
    onDivoTouch = [this] {
      // The game data is fetched at the tap, so whether DP can be given reflects that moment and
      // not the scene start.
      auto current = GameData::current();
      if (current != nullptr && uiCtrl()->IsCurrentLayerDefault()) {
        StartCoroutine(CoDivoTappedReaction(current->isDivoAbleToGiveDP()));
      }
    };
  }
  // daily can be true only when game is set, which lets the last test use game without a check of
  // its own.
  SetupChara(3, CharaSetupInfo(CharaType::SizeM, MasterEnum::Person::Person_004, "",
                               posey ? Anim::Garden_Sleep : Anim::Garden_Yawn, true,
                               daily && game->isDivoAbleToGiveDP(), std::move(onDivoTouch), false));
}

// Offers the breeder who is waiting. On agreement it flips the stored sex and loads the garden
// again, and SetupRegularCharacters then swaps the two positions.
eng::Routine GardenCtrl::CoSwitchBreeder() {
  auto game = GameData::current();
  if (game == nullptr || game->breederData == nullptr) co_return;
  const bool boy = game->breederData->sex == Sex::Male;
  std::string question = boy ? LTX::Garden_PlayerChange_Girl() : LTX::Garden_PlayerChange_Boy();
  co_await DialogWindow::CoOpenYesNo(question, LTX::Common_Yes(), LTX::Common_Cancel(), nullptr, nullptr, false);
  if (DialogWindow::result() == DialogWindow::Result::No) co_return;
  // Not saved here: the choice reaches the file with the next save.
  game->breederData->sex = boy ? Sex::Female : Sex::Male;
  if (SceneSystem* scenes = SceneSystem::instance()) scenes->ChangeSceneAcrossBlank(SceneName::Garden, true);
}

// The two groups share positions 5 to 8, so only one can be present: the black characters while
// the dragon is at home, otherwise the lucky events not yet consumed.
void GardenCtrl::SetLuckiesOrBlackies(bool isDragonStayGarden) {
  if (isDragonStayGarden) {
    SetBlackies();
    return;
  }
  // All four places are emptied first, because the loop below fills only those with an open event.
  UnsetLuckiesAndBlackies();
  auto game = GameData::current();
  if (game == nullptr || game->eventData == nullptr) return;
  for (const auto& lucky : game->eventData->happenLuckyEventList) {
    if (lucky == nullptr || lucky->consume || lucky->index < 0 || lucky->index >= kLuckyPlaceNum) continue;
    // Index 2 gives position 5 + 2 = 7. Indices outside 0 to 3 were skipped above, so this cannot
    // spill into other positions.
    const int32_t position = kLuckyFirstPosition + lucky->index;
    // The action holds its own shared pointer, so the event outlives a change to the list. consume
    // is tested again because the character can still be tapped before it is removed.
    auto onTouch = [this, position, lucky] {
      if (!lucky->consume) StartCoroutine(CoLuckyEvent(position, lucky));
    };
    SetupChara(position, CharaSetupInfo(CharaType::Lucky, MasterEnum::Person::Person_012, "", AnimOfPlace(lucky->index),
                                        true, true, std::move(onTouch), false));
  }
}

// Fills all four places, with no touch action.
void GardenCtrl::SetBlackies() {
  for (int32_t place = 0; place < kLuckyPlaceNum; ++place) {
    SetupChara(kLuckyFirstPosition + place, CharaSetupInfo(CharaType::SizeM, MasterEnum::Person::Person_011, "",
                                                           AnimOfPlace(place), true, false, nullptr, false));
  }
}

void GardenCtrl::UnsetLuckiesAndBlackies() {
  for (int32_t place = 0; place < kLuckyPlaceNum; ++place) RemoveChara(kLuckyFirstPosition + place);
}

// Carries one lucky event from the tap to the emptied place: box animation, effect and sound,
// reward, then removal behind a black screen. Input is blocked twice, with a gap for the reward,
// and each block is released under the same lock name.
eng::Routine GardenCtrl::CoLuckyEvent(int32_t position, std::shared_ptr<EventData::LuckyEvent> luckyEvent) {
  using Lock = Utility::EventSystemSetEnableLayer;
  // Set before the first wait, so a second tap finds the event consumed and starts no second
  // reward.
  luckyEvent->consume = true;
  Utility::SetEventSystemEanble(false, Lock::Unknown);
  co_await eng::NextFrame{};
  eng::GameObject* chara = GetCharaObject(position);
  auto showBox = [chara](bool on) {
    if (chara == nullptr) return;
    for (const char* name : {"box", "boxShadow"}) {
      if (eng::Transform* t = Layout::Find(chara->transform(), name)) t->gameObject()->SetActive(on);
    }
  };
  showBox(true);
  eng::ClipAnimation* clip = chara ? chara->GetComponentInChildren<eng::ClipAnimation>(true) : nullptr;
  // Clip names count from 1: index 0 plays lucky_box_1.
  const std::string clipName = "lucky_box_" + std::to_string(luckyEvent->index + 1);
  eng::Log::Info("Lucky box animation play: " + clipName);
  // If there is no clip or it does not start, the wait is skipped and the reward still follows.
  if (clip != nullptr && clip->Play(clipName)) {
    co_await eng::WaitWhile([clip] { return clip->isPlaying(); });
  }
  if (EffectManager* effects = EffectManager::instance(); effects != nullptr && chara != nullptr) {
    effects->Play(MasterEnum::Effect::TreasureBoxOpen, chara->transform()->position());
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::HPHeal);
  co_await eng::WaitForSeconds(1.f);
  // Input is allowed again while the reward is handed out and blocked once more for the fade.
  Utility::SetEventSystemEanble(true, Lock::Unknown);
  // The seed fixes the draw, so the box gives what the turn's lottery decided.
  eng::Random::InitState(luckyEvent->randomSeed);
  // Nothing else may draw from eng::Random between the seeding and this step, or the outcome would
  // shift.
  co_await Utility::CoGetEventRewardItem(MasterData::Event::Select(MasterEnum::Event::Event_Luckey), 0);
  Utility::SetEventSystemEanble(false, Lock::Unknown);
  // The box and the character are taken away while the screen is black, so the player does not see
  // them vanish.
  co_await ScreenFadeSystem::CoColorOUT(eng::Color::black(), -1.f);
  showBox(false);
  RemoveChara(position);
  // Comes after the reward, so this save covers both the gift and the consumed flag.
  GameData::Save();
  if (auto game = GameData::current(); game != nullptr && game->eventData != nullptr) {
    game->eventData->UpdateHappeningEventMenuExlamation();
  }
  co_await eng::WaitForSeconds(1.f);
  co_await ScreenFadeSystem::CoFadeIN(-1.f);
  // Releases the second block. No early return lies between the first block and this line, so
  // input is not left off.
  Utility::SetEventSystemEanble(true, Lock::Unknown);
}

// Lets Person_004 answer a tap, either with a DP gift or with a refusal. Both cases run between
// CoInstancePlayBegin and CoInstancePlayEnd, so a new early exit must not skip the end.
eng::Routine GardenCtrl::CoDivoTappedReaction(bool giveDP) {
  auto game = GameData::current();
  StorySystem* story = StorySystem::instance();
  if (game == nullptr || story == nullptr) co_return;
  IStoryStage& stage = *IStoryStage::slot().current();
  co_await story->CoInstancePlayBegin();
  stage.ShowMessage(giveDP ? LTX::Garden_DivoGiveDP_Msg() : LTX::Garden_DivoGiveDP_Refuse(),
                    MasterEnum::Person::Person_004);
  while (stage.showingMessage()) co_await eng::NextFrame();
  if (giveDP) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::JingleGetItemUI);
    const int32_t dp = VarietyParam::instance().DivoGiveDP;
    std::string gift = eng::sys::Format(LTX::Garden_DivoGiveDP_Dialog(), dp);
    co_await DialogWindow::CoOpenYes(gift);
    game->AddDP(dp);
    // The date is set before the save, so the file receives the gift and its time together.
    game->divoDPGaveDate(GameClock::Now());
    GameData::Save();
    // Position 3 is where SetupRegularCharacters put this character, with the mark on if DP was
    // due.
    SetCharaExclamation(3, false);
  }
  co_await story->CoInstancePlayEnd();
}

// Finds the board on first use and keeps it in signBordObj. SetSignboard depends on that side
// effect and therefore calls this before it tests the pointer.
TouchRect* GardenCtrl::SignboardTouch() {
  if (signBordObj == nullptr && _objectsRoot != nullptr) {
    if (eng::Transform* board = Layout::Find(_objectsRoot, "Signboard")) signBordObj = board->gameObject();
  }
  return signBordObj ? signBordObj->GetComponentInChildren<TouchRect>(true) : nullptr;
}

// The board stands only during an adventure, and a tap on it plays a short message. A restart by
// the story system leaves it as it was.
void GardenCtrl::SetSignboard(SceneStartCause startCause) {
  if (startCause == SceneStartCause::RestartByStorySystem) return;
  TouchRect* touch = SignboardTouch();
  if (signBordObj == nullptr) return;
  const bool adv = AdventureGoingOn();
  signBordObj->SetActive(adv);
  if (!adv || touch == nullptr) return;
  touch->SetAction([] {
    if (StorySystem* story = StorySystem::instance())
      story->InstantPlay(MasterEnum::Person::Person_004, LTX::Garden_SignboardMsg());
  });
}

TouchRect* GardenCtrl::BoxTouch() const {
  return _timeTreasureBoxRoot ? _timeTreasureBoxRoot->gameObject()->GetComponentInChildren<TouchRect>(true) : nullptr;
}

// Shows the box when its waiting time is over: 30 seconds left hide it, 0 show it. The tutorial or
// missing data hide it too. The time is checked once per call and no timer is set, so a box that
// falls due later needs another call.
void GardenCtrl::SetTimeTreasureBox(SceneStartCause startCause) {
  if (_timeTreasureBoxRoot == nullptr || startCause == SceneStartCause::RestartByStorySystem) return;
  auto game = GameData::current();
  const bool waiting = game == nullptr || game->IsInTutorial() || game->timeTreasureBoxData == nullptr ||
                       game->timeTreasureBoxData->CalcBoxAppearWaitSeconds() > 0;
  _timeTreasureBoxRoot->gameObject()->SetActive(!waiting);
  if (waiting) return;
  if (TouchRect* touch = BoxTouch()) touch->SetAction([this] { StartCoroutine(CoTapTimeTreasureBox()); });
  if (timeTreasureBoxEffect != nullptr) timeTreasureBoxEffect->Play();
}

// Opens the box in exchange for an advertisement. Declining the question, or ending without the
// advertisement's reward, leaves the box in place and unopened.
eng::Routine GardenCtrl::CoTapTimeTreasureBox() {
  auto game = GameData::current();
  // The box may have been put away since the action was set, so its state is checked again at the
  // tap.
  if (_timeTreasureBoxRoot == nullptr || !_timeTreasureBoxRoot->gameObject()->activeSelf() || game == nullptr ||
      game->timeTreasureBoxData == nullptr) {
    co_return;
  }
  TimeTreasureBoxData& box = *game->timeTreasureBoxData;
  // The discount is offered only if none is pending and none was used today. It is fixed before
  // OpenBox runs, so the question and the closing message agree.
  const bool discountable = !box.mapDiscountable && !box.hadDiscountedMapConstToday();
  const int32_t gold = VarietyParam::instance().TimeTreasureBoxPresntGold;
  std::string question = eng::sys::Format(LTX::Garden_TimeTreasureBox_Open1(), Utility::MakeMoneyText(gold));
  if (discountable) question += LTX::Garden_TimeTreasureBox_Open2();
  co_await DialogWindow::CoOpenYesNo(question);
  if (DialogWindow::result() != DialogWindow::Result::Yes) co_return;
  // The gold is passed to CoShow and is not added anywhere in this method.
  co_await AdUtility::CoShow(gold, false);
  if (!*AdUtility::lastShowAdvertiseGotReward) co_return;
  box.OpenBox();
  GameData::Save();
  if (discountable) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::JingleStoryDialog);
    std::string done = LTX::Garden_TimeTreasureBox_Open3();
    co_await DialogWindow::CoOpenYes(done);
  }
  co_await ScreenFadeSystem::CoColorOUT(eng::Color::black(), -1.f);
  // Hidden while the screen is black, so the box does not vanish in plain view.
  _timeTreasureBoxRoot->gameObject()->SetActive(false);
  co_await ScreenFadeSystem::CoFadeIN(-1.f);
}

// Shows the gained turns at a given world position: the icon fades in while rising, pauses, fades
// out and is hidden. The caller resumes once the sequence is complete.
eng::Routine GardenCtrl::CoTurnAddAnimation(int32_t addTurn, float pos_x, float pos_y, float pos_z) {
  if (turnAddRoot == nullptr || turnAddPosRoot == nullptr) co_return;
  if (turnAddText != nullptr) turnAddText->text("+" + std::to_string(addTurn));
  turnAddRoot->SetActive(true);
  // Ends a sequence still running, so two of them do not move and fade the same icon.
  if (_turnAddSequence) _turnAddSequence.Kill();
  turnAddPosRoot->position({pos_x, pos_y, pos_z});
  // Made transparent at once, so the icon does not flash before the fade-in takes hold.
  eng::SetColorAlpha(turnAddText, 0.f);
  eng::SetColorAlpha(turnAddImage, 0.f);
  // Local copies let the tween callbacks work without capturing this.
  eng::Transform* icon = turnAddPosRoot;
  eng::Text* text = turnAddText;
  eng::Image* image = turnAddImage;
  // The start value follows from the target: a fade to 1 begins at 0, and a fade to 0 begins at 1.
  auto fade = [text, image](float to, float duration) {
    return eng::Tween::Value(to > 0.5f ? 0.f : 1.f, to, duration, [text, image](float a) {
      eng::SetColorAlpha(text, a);
      eng::SetColorAlpha(image, a);
    });
  };
  // Read after the world position was set, so the rise of 50 local units starts from the caller's
  // point.
  const eng::Vector3 start = icon->localPosition();
  _turnAddSequence = eng::Sequence::Create();
  // The fade-in takes 0.5 s beside a rise of 1.5 s, then come a pause of 1 s and a fade-out of 0.5
  // s: 1.5 + 1 + 0.5 = 3 s in all.
  _turnAddSequence.Append(fade(1.f, 0.5f))
      .Join(eng::Tween::To([icon] { return icon->localPosition(); }, [icon](eng::Vector3 p) { icon->localPosition(p); },
                           start + eng::Vector3{0.f, 50.f, 0.f}, 1.5f))
      .AppendInterval(1.f)
      .Append(fade(0.f, 0.5f));
  eng::GameObject* root = turnAddRoot;
  _turnAddSequence.OnComplete([root] { root->SetActive(false); });
  co_await _turnAddSequence.WaitForCompletion();
}

}  // namespace Garden
