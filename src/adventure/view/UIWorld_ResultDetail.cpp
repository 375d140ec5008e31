/*
 * Plays back the results of an adventure's finished destinations as a chain of coroutines started
 * when the layer opens. CoResult hands each unapplied destination to CoSequence, which deals with
 * a cave battle first and then lets CoApply present the gains. A cave takes two visits: the first
 * leaves for the battle scene with the destination still unapplied, and the next goes on once the
 * result holds a battle outcome. Progress is therefore kept in each ADVResult, in applied and
 * caveBattleResult, not in the layer. CoEnd runs after the last destination, settles map counts
 * and story episodes, and picks the next scene.
 */
#include "adventure/view/UIWorld_ResultDetail.h"

#include <functional>
#include <string>
#include <vector>

#include "adventure/ADVResultApply.h"
#include "adventure/view/WorldCtrl.h"
#include "app/AdUtility.h"
#include "app/AudioManager.h"
#include "app/DragonModel.h"
#include "app/EffectManager.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ItemGetDialog.h"
#include "app/SceneSystem.h"
#include "app/SimpleBreederCtrl.h"
#include "app/SpriteManager.h"
#include "battle/BattleCtrl.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sys/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/DragonVarietyParam.h"
#include "foundation/FooterMenu.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIModule_BreederGrowUP.h"
#include "garden/view/UIModule_LearningAbility.h"
#include "garden/view/UIModule_LearningSpecial.h"
#include "garden/view/UIModule_StatusGrowUP.h"
#include "masterdata/ADV.h"
#include "masterdata/ADVRareCave.h"
#include "masterdata/Ability.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Enemy.h"
#include "masterdata/Episode.h"
#include "masterdata/Item.h"
#include "masterdata/MapCave.h"
#include "masterdata/Medal.h"
#include "masterdata/Special.h"
#include "savedata/ADVResult.h"
#include "savedata/DragonData.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/MapData.h"
#include "savedata/MedalData.h"
#include "savedata/RecordData.h"
#include "savedata/UtilityLevelup.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/SpriteCtrl.h"
#include "ui/UIButton.h"
#include "ui/WaitForClickButton.h"

namespace World {

namespace {
// CoItems treats this item apart from the others: its row's money() becomes the amount offered in
// the yes/no dialog, and its name is drawn in yellow.
constexpr MasterEnum::Item kPresentItem = static_cast<MasterEnum::Item>(900);
// Handed out by the draw at the end of CoApply, and only while the inventory holds none of it.
constexpr MasterEnum::Item kCaveContractItem = static_cast<MasterEnum::Item>(713);
// Compared with the first master ID of a destination's map copy; a win there opens the draw for
// kCaveContractItem.
constexpr int16_t kMorshmydeathCave = 3001;

// The enemies of a cave destination's rounds; empty when it is no cave or its cave is unknown.
std::vector<MasterEnum::Enemy> CaveRounds(const ADVData::Destination& dest) {
  // Two sources feed the rounds. A destination opened from a map carries a map copy, and its first
  // master ID names the cave. One without a copy is an ordinary course, whose cave comes from the
  // event data's list of rare caves, picked by course level.
  if (!dest.IsCave()) return {};
  if (dest.mapDataCopy != nullptr) {
    if (dest.mapDataCopy->masterIDs.empty()) return {};
    const auto* row = MasterData::MapCave::Select(static_cast<MasterEnum::MapCave>(dest.mapDataCopy->masterIDs[0]));
    return row ? row->rounds() : std::vector<MasterEnum::Enemy>{};
  }
  const auto game = GameData::current();
  const MasterData::ADV* course = MasterData::ADV::Select(dest.advID);
  if (course == nullptr || game == nullptr || game->eventData == nullptr || !game->eventData->advRareDestCaveIDs)
    return {};
  const auto& ids = *game->eventData->advRareDestCaveIDs;
  // Levels count from 1 and the list from 0, so level 1 reads entry 0 and level 3 reads entry 2. A
  // level of 0 gives -1, which the range check turns into "no cave", as it does a level beyond the
  // end of the list.
  const int32_t index = course->level() - 1;
  if (index < 0 || index >= static_cast<int32_t>(ids.size())) return {};
  const auto* row = MasterData::ADVRareCave::Select(ids[static_cast<size_t>(index)]);
  return row ? row->rounds() : std::vector<MasterEnum::Enemy>{};
}

// The scene's actors are looked up afresh at each use instead of being stored in the layer. The
// three helpers below pass a null controller on as a null actor, so their callers test the pointer
// before using it.
WorldCtrl* Ctrl() {
  return SceneSystem::GetCurrent<WorldCtrl>();
}
DragonModel* MyDragon() {
  WorldCtrl* ctrl = Ctrl();
  return ctrl ? ctrl->myDragonSpriteCtrl() : nullptr;
}
DragonModel* EnemyDragon() {
  WorldCtrl* ctrl = Ctrl();
  return ctrl ? ctrl->enemyDragonSpriteCtrl() : nullptr;
}
SimpleBreederCtrl* Breeder() {
  WorldCtrl* ctrl = Ctrl();
  return ctrl ? ctrl->breederCtrl() : nullptr;
}
// The dragon and its minion in one colour (the cave enemy's silhouette, or white).
void Tint(DragonModel& model, eng::Color color) {
  // Either sprite may be missing, and so may its renderer; the one that is there still gets the
  // colour.
  for (SpriteCtrl* sprite : {model.spriteCtrl(), model.minionSpriteCtrl()}) {
    if (sprite == nullptr) continue;
    if (auto* renderer = sprite->gameObject()->GetComponent<eng::SpriteRenderer>()) renderer->color(color);
  }
}
void PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}

// A destination with a map copy is never a rare course, even if its advID would select one, so
// using a map does not consume the rare destination in CoResult.
bool IsRareCourse(const ADVData::Destination& dest) {
  const MasterData::ADV* course = dest.mapDataCopy == nullptr ? MasterData::ADV::Select(dest.advID) : nullptr;
  return course != nullptr && AppConst::IsRareADV(course->location());
}
}  // namespace

void UIWorld_ResultDetail::ItemItem::SetCursor(bool on) {
  if (_cursor) _cursor->SetActive(on);
}
void UIWorld_ResultDetail::ItemWindow::SetActive(bool on) {
  if (_root) _root->SetActive(on);
}
// Hiding the window also hides the mark, but showing it does not bring the mark back. It stays
// hidden until CoAppearVsMark has set its starting alpha and scale, so a second encounter does not
// open with the mark already at full size.
void UIWorld_ResultDetail::VersusWindow::SetActive(bool on) {
  if (_root) _root->SetActive(on);
  if (!on && _vsMark) _vsMark->SetActive(false);
}

void UIWorld_ResultDetail::OnInitialize(eng::GameObject* root) {
  eng::Transform* window = Layout::Require(root->transform(), "SA/Window");
  eng::Transform* item = Layout::Require(window, "Item");
  _itemWin._root = Layout::NodeOf(item);
  // The slots are found by name, Item0 to Item3 for the four entries of the array, so the layout's
  // node names and the array size have to change together.
  for (size_t k = 0; k < _itemWin._items.size(); ++k) {
    eng::Transform* slot = Layout::Require(item, "Item" + std::to_string(k));
    ItemItem& it = _itemWin._items[k];
    it._root = Layout::NodeOf(slot);
    it._icon = Layout::Require<eng::Image>(slot, "Icon");
    it._text = Layout::Require<eng::Text>(slot, "Text");
    it._selectButton = Layout::Require<UIButton>(slot, "SelectButton");
    it._cursor = Layout::RequireNode(slot, "Cursor");
  }
  _itemWin._nextButton = Layout::Require<UIButton>(item, "NextButton");
  if (auto* label =
          _itemWin._nextButton ? _itemWin._nextButton->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr)
    label->text(LTX::Common_Next());
  eng::Transform* versus = Layout::Require(window, "Versus");
  _versusWin._root = Layout::NodeOf(versus);
  _versusWin._nextButton = Layout::Require<UIButton>(versus, "NextButton");
  if (auto* label = _versusWin._nextButton
                        ? _versusWin._nextButton->gameObject()->GetComponentInChildren<eng::Text>(true)
                        : nullptr)
    label->text(LTX::Common_Fight());
  _versusWin._vsMark = Layout::RequireNode(versus, "VsMark");
  // The title is looked up softly: without a text _titleText stays null, and CoSequence then
  // leaves the heading alone.
  if (eng::Transform* title = Layout::Require(root->transform(), "SA/Title"))
    _titleText = title->gameObject()->GetComponentInChildren<eng::Text>(true);
}

// Opens with nothing but the header text and the message to come. The dragon is made active but
// kept invisible, because its race and pose are only set in CoSequence, which shows it. The footer
// is locked here and released in OnClose; a path that left without OnClose would keep it locked.
void UIWorld_ResultDetail::OnOpen() {
  SetDeactivateAllRoot();
  if (DragonModel* my = MyDragon()) {
    my->SetActive(true);
    my->SetVisibility(false);
  }
  if (SimpleBreederCtrl* breeder = Breeder()) {
    breeder->Initialize();
    breeder->SetVisibility(false);
  }
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_None);
  HeaderUICtrl::SetVisibilityButtons(false);
  StartCoroutine(CoResult());
}

void UIWorld_ResultDetail::OnClose() {
  // Cleared for the next visit, where CoResult would otherwise stop after its first destination
  // and take it for one that went to battle.
  _gotoCaveBattle = false;
  // The growth panels belong to the shared UI: none stays over the next screen.
  SetDeactivateAllRoot();
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_All);
  if (DragonModel* my = MyDragon()) my->SetActive(false);
}

// Called ahead of each growth, item, breeder and encounter step so that two panels do not lie over
// each other. It touches the panels only, not the dragons or the breeder, and does without the
// growth panels when GrowUPUIRoot has no instance.
void UIWorld_ResultDetail::SetDeactivateAllRoot() {
  _itemWin.SetActive(false);
  _versusWin.SetActive(false);
  if (GrowUPUIRoot* grow = GrowUPUIRoot::instance()) {
    grow->uiStatus().SetActive(false);
    grow->uiAbility().SetActive(false);
    grow->uiSpecial().SetActive(false);
    grow->uiBreeder().SetActive(false);
  }
}

void UIWorld_ResultDetail::SetInfoMessage(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav01);
}

// Runs over the finished destinations and can be entered again for the same adventure, for example
// after a cave battle. With three destinations of which the first is applied, it skips index 0,
// resumes index 1 and then takes index 2.
eng::Routine UIWorld_ResultDetail::CoResult() {
  HeaderUICtrl::SetMenuWinText(LTX::World_Result_WinTitle());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  const auto game = GameData::current();
  if (game == nullptr || game->advData == nullptr) co_return;
  const int32_t n = game->advData->GetFinishedDestinationNum();
  for (int32_t i = 0; i < n; ++i) {
    eng::Log::Info(eng::sys::Format("**** ADVResult Destination[{0}] ****", i));
    // Holding a shared_ptr of its own keeps the destination alive through the suspensions of
    // CoSequence, whatever happens to the list meanwhile.
    std::shared_ptr<ADVData::Destination> dest = game->advData->destinations[static_cast<size_t>(i)];
    // A result is drawn once, only while there is none. Coming back from a battle finds it already
    // there and keeps it, so neither the items nor the battle outcome are drawn anew.
    if (dest->result == nullptr) {
      eng::Log::Info("Initialize result");
      ADVData::DetermineResult(*dest);
    } else if (dest->result->applied) {
      eng::Log::Info("SKIP applying result");
      continue;
    } else {
      eng::Log::Info("SKIP Initialize result");
    }
    // Without a result there is nothing to show; the destination is passed over and stays out of
    // CoEnd's counts as well.
    if (dest->result == nullptr) continue;
    co_await CoSequence(dest, i, n);
    // Leaves before applied is set and before CoEnd, so the destination is taken up again on the
    // next opening, then with its battle outcome.
    if (_gotoCaveBattle) co_return;
    // The rare destination is used up only after its whole sequence, since CaveRounds reads the
    // event data's cave list again when the layer returns from the battle.
    if (IsRareCourse(*dest) && game->eventData != nullptr)
      game->eventData->ConsumeRareDestination(MasterData::ADV::Select(dest->advID)->location());
    // Set last on purpose: it marks the point after which this destination is no longer replayed.
    // Setting it earlier would lose the remaining gains if the sequence were cut short by the
    // battle.
    dest->result->applied = true;
  }
  // Also reached when each destination was skipped as applied, so an adventure whose results were
  // all shown can still be brought to its end.
  co_await CoEnd(n);
}

// Shows one destination from the title to the last gain. It returns early in one case, when the
// encounter is sending the player to the battle; CoResult tells that apart by _gotoCaveBattle.
eng::Routine UIWorld_ResultDetail::CoSequence(std::shared_ptr<ADVData::Destination> dest, int32_t index,
                                              int32_t count) {
  eng::Log::Info("ResultDetail.CoSequence destData => " + dest->ToString());
  if (_titleText != nullptr) {
    // The counter appears only with several destinations: index 1 of 3 reads as the name followed
    // by "2/3". Destinations applied on an earlier visit still count in the total, so the
    // numbering does not jump back after a battle.
    _titleText->text(count > 1 ? eng::sys::Format("{0} {1}/{2}", dest->GetADVName(), index + 1, count)
                               : dest->GetADVName());
  }
  const auto game = GameData::current();
  if (DragonModel* my = MyDragon(); my != nullptr && game->currentDragon != nullptr) {
    my->SetVisibility(true);
    my->ChangeRace(*game->currentDragon);
    my->Play(SpriteAnim::AnimationName::Battle_Idle);
    // Offsets come from the look of the race just set, so they have to be read after ChangeRace;
    // the breeder below is placed by the same dragon's look.
    if (const DragonVarietyParam* look = my->varietyParam(); look && my->posRootTransform())
      my->posRootTransform()->localPosition({look->advResultOffset.x, look->advResultOffset.y, 0.f});
    if (SimpleBreederCtrl* breeder = Breeder()) {
      breeder->SetVisibility(true);
      breeder->Play(SpriteAnim::AnimationName::Battle_Idle);
      if (const DragonVarietyParam* look = my->varietyParam())
        breeder->transform()->localPosition({look->battleResultPlayerOffset.x, look->battleResultPlayerOffset.y, 0.f});
    }
  }
  bool canLotteryContractItem = false;
  ADVResult& result = *dest->result;
  if (!CaveRounds(*dest).empty()) {
    // None means that the battle has not been fought. If the encounter finds no enemy to fight,
    // toBattle stays false and the gains follow with the outcome still at None, with no aftermath
    // and no contract draw.
    if (result.caveBattleResult == ADVResult::CaveBattleResult::None) {
      bool toBattle = false;
      co_await CoCaveEncounter(dest, &toBattle);
      if (toBattle) co_return;
    } else {
      co_await CoCaveAftermath(*dest, &canLotteryContractItem);
    }
  }
  co_await CoApply(*dest, canLotteryContractItem);
}

// Fills the battle's start parameters, shows the enemy as a silhouette with the versus mark, waits
// for the fight button and changes the scene. It sets *toBattle only when that happens, so the
// caller has to start it at false.
eng::Routine UIWorld_ResultDetail::CoCaveEncounter(std::shared_ptr<ADVData::Destination> dest, bool* toBattle) {
  SetDeactivateAllRoot();
  const std::vector<MasterEnum::Enemy> rounds = CaveRounds(*dest);
  Battle::BattleCtrl::StartParam& param = Battle::BattleCtrl::startParam();
  param.SetPlayerByGameData();
  std::shared_ptr<DragonData> last;
  for (size_t i = 0; i < rounds.size() && i < param._enemyDragonDataArray.size(); ++i) {
    // The slot is emptied first, so a round with no enemy, or one whose enemy has no row, does not
    // keep an opponent from an earlier battle.
    param._enemyDragonDataArray[i] = nullptr;
    if (rounds[i] == MasterEnum::Enemy{}) continue;
    eng::Log::Info(eng::sys::Format("CaveEnemy{0}: {1}", static_cast<int32_t>(i), static_cast<int32_t>(rounds[i])));
    if (const MasterData::Enemy* enemy = MasterData::Enemy::Select(rounds[i])) {
      param._enemyDragonDataArray[i] = DragonData::CreateFromEnemy(*enemy);
      // Ends up as the last enemy that could be created, and that one is shown. For rounds 5, 0, 8
      // slots 0 and 2 are filled, slot 1 is null and the silhouette is that of enemy 8.
      last = param._enemyDragonDataArray[i];
    }
  }
  if (last == nullptr) co_return;  // no enemy: the results come without a battle
  param._cave = true;
  // The battle is given this destination's result, and it is that result's caveBattleResult that
  // leads CoSequence to the aftermath next time.
  param._caveADVResult = dest->result;
  param._sceneCaller = Battle::BattleSceneCaller::ADV;
  // The enemy's DragonData is not stored with the destination. Race and treasure number are enough
  // for CoCaveAftermath to build the same figure again on the later visit.
  dest->result->battleDragonRace = last->race;
  dest->result->battleDragonTreasureNum = last->GetTreasureNum();
  if (DragonModel* enemy = EnemyDragon()) {
    enemy->SetActive(true);
    enemy->SetVisibility(true);
    enemy->ChangeRace(*last);
    Tint(*enemy, VarietyParam::instance().ADVCaveEnemySilhouetteColor);
    enemy->Play(SpriteAnim::AnimationName::Battle_Idle);
  }
  SetInfoMessage(LTX::World_Result_EncountAtCave());
  co_await eng::WaitForEndOfFrame();
  _versusWin.SetActive(true);
  co_await CoAppearVsMark();
  co_await WaitForClickButton(_versusWin._nextButton, WaitForClickButton::Priority::SceneUI);
  // Two signals stop the chain: *toBattle makes CoSequence return before CoApply pays out
  // anything, and _gotoCaveBattle makes CoResult return before it marks the destination applied.
  SceneSystem::instance()->ChangeScene(SceneName::Battle);
  _gotoCaveBattle = true;
  *toBattle = true;
}

// Books the fought battle, plays the win or loss scene and checks two medals. It raises the battle
// counters each time it runs, so it must run once per battle; after it CoSequence goes straight on
// to CoApply.
eng::Routine UIWorld_ResultDetail::CoCaveAftermath(const ADVData::Destination& dest, bool* canLotteryContractItem) {
  const auto game = GameData::current();
  ADVResult& result = *dest.result;
  const bool won = result.caveBattleResult == ADVResult::CaveBattleResult::Win;
  if (game->currentDragon && game->currentDragon->battleResult) {
    ++game->currentDragon->battleResult->totalBattle;
    if (won) ++game->currentDragon->battleResult->totalWin;
  }
  if (won && game->recordData) ++game->recordData->winNum;
  // Only a map's cave can qualify. A rare course has no map copy and gives no draw, whatever its
  // rounds were.
  if (won && dest.mapDataCopy != nullptr && !dest.mapDataCopy->masterIDs.empty() &&
      dest.mapDataCopy->masterIDs[0] == kMorshmydeathCave)
    *canLotteryContractItem = true;
  // A defeat is worked into the result here, ahead of CoApply, because CoApply reads growth values
  // and items from this same object.
  if (!won) ADVResultApply::ApplyCaveLoss(result, VarietyParam::instance().ADVCaveStatusGrowCoef);
  DragonModel* my = MyDragon();
  DragonModel* enemy = EnemyDragon();
  if (enemy != nullptr) {
    enemy->SetActive(true);
    enemy->SetVisibility(true);
    // Rebuilt from the values saved at the encounter, and coloured white to replace the silhouette
    // colour, so the enemy is now seen plainly.
    enemy->ChangeRace(result.battleDragonRace, result.battleDragonTreasureNum, false);
    Tint(*enemy, eng::Color::white());
  }
  // Either may be null when its model is missing; the scene then plays with the figure that is
  // there, and the pauses stay the same.
  DragonModel* winner = won ? my : enemy;
  DragonModel* loser = won ? enemy : my;
  // The race is needed for the winner's voice: the player's comes from the current dragon, the
  // enemy's from the race ID kept in the result.
  const MasterData::DragonRace* winnerRace = won ? (game->currentDragon ? game->currentDragon->raceData : nullptr)
                                                 : MasterData::DragonRace::Select(result.battleDragonRace);
  if (SimpleBreederCtrl* breeder = Breeder())
    breeder->Play(won ? SpriteAnim::AnimationName::Battle_Win : SpriteAnim::AnimationName::Battle_Dead);
  // The scene takes 3.5 seconds in all: the loser falls at 0.5, the winner poses and calls at 1.0,
  // and the picture is held for another 2.5.
  co_await eng::WaitForSeconds(0.5f);
  if (loser != nullptr) {
    loser->Play(SpriteAnim::AnimationName::Battle_Dead);
    if (EffectManager* effects = EffectManager::instance())
      effects->Play(MasterEnum::Effect::DragonLanding, loser->GetFootPos());
  }
  PlaySE(MasterEnum::SoundEffect::DragonLanding);
  co_await eng::WaitForSeconds(0.5f);
  if (winner != nullptr) winner->Play(SpriteAnim::AnimationName::Battle_Win);
  if (winnerRace != nullptr) PlaySE(winnerRace->voice1());
  co_await eng::WaitForSeconds(2.5f);
  const MasterData::Medal* huge = MasterData::Medal::Select(MasterEnum::Medal::Medal_HugeDamage);
  // Read after the win was added above, so the thousandth win itself meets the condition: 999
  // becomes 1000 before the test.
  const bool won1000 = game->recordData && game->recordData->winNum >= 1000;
  // The threshold comes from the medal's own row; without that row the condition is false. A lost
  // battle can meet it too, as both medals are checked whatever the outcome.
  const bool hugeDamage = huge && Battle::BattleCtrl::LastMaxGaveDamage() >= huge->numParam();
  const std::function<bool()> winCondition = [won1000] { return won1000; };
  const std::function<bool()> damageCondition = [hugeDamage] { return hugeDamage; };
  if (game->medalData) {
    co_await game->medalData->CoCheckAchieve(MasterEnum::Medal::Medal_Win1000, winCondition);
    co_await game->medalData->CoCheckAchieve(MasterEnum::Medal::Medal_HugeDamage, damageCondition);
  }
  // After a defeat the dragon keeps its fallen pose during the gains; CoSequence puts it back to
  // idle at the next destination.
  if (won && my != nullptr) my->Play(SpriteAnim::AnimationName::Battle_Idle);
}

eng::Routine UIWorld_ResultDetail::CoAppearVsMark() {
  eng::GameObject* mark = _versusWin._vsMark;
  if (mark == nullptr) co_return;
  mark->SetActive(true);
  std::vector<eng::Graphic*> graphics = mark->GetComponentsInChildren<eng::Graphic>(true);
  const auto setAlpha = [graphics](float alpha) {
    for (eng::Graphic* g : graphics) eng::SetColorAlpha(g, alpha);
  };
  setAlpha(0.f);
  eng::Transform* t = mark->transform();
  // The layout's own scale is kept before it is enlarged, and the tween multiplies that kept
  // value. A mark laid out at 0.5 starts at 1.5 and ends at exactly 0.5; reading the scale
  // afterwards would let it grow with each showing.
  const eng::Vector3 scale = t->localScale();
  t->localScale(scale * 3.f);
  eng::Sequence sequence = eng::Sequence::Create();
  sequence.Append(eng::Tween::Value(0.f, 1.f, 1.5f, setAlpha).SetEase(eng::Ease::OutQuint));
  sequence.Join(eng::Tween::Value(3.f, 1.f, 1.5f, [t, scale](float k) {
                  t->localScale(scale * k);
                }).SetEase(eng::Ease::OutQuint));
  // The sound starts 0.3 seconds into the 1.5-second movement, beside the two tweens, and does not
  // lengthen the sequence.
  sequence.InsertCallback(0.3f, [] { PlaySE(MasterEnum::SoundEffect::BattleStart); });
  sequence.SetTarget(mark);
  co_await sequence.WaitForCompletion();
  sequence.Kill();
}

// Presents the gains one after another, each awaited before the next: status, special level-up,
// new specials, ability level-up, new abilities, items, breeder experience and last the contract
// draw. A step without content is passed over, and the growth steps also need GrowUPUIRoot.
eng::Routine UIWorld_ResultDetail::CoApply(const ADVData::Destination& dest, bool canLotteryContractItem) {
  const auto game = GameData::current();
  ADVResult& result = *dest.result;
  GrowUPUIRoot* grow = GrowUPUIRoot::instance();
  eng::Log::Info(eng::sys::Format(
      "ADV Result Start. ST:{0}, LeanABI:{1}, LvUpABI:{2}, LeanSP:{3}, LvUpSP:{4}, Item:{5}", result.statusGrown(),
      result.learningAbilities.size(), static_cast<int32_t>(result.levelupAbility), result.learningSpecials.size(),
      static_cast<int32_t>(result.levelupSpecial), result.items.size()));
  if (result.statusGrown() && grow != nullptr) {
    SetDeactivateAllRoot();
    SetInfoMessage(eng::sys::Format(LTX::World_Result_StatusUp(), dest.GetADVName()));
    co_await grow->uiStatus().CoUpdate(result.GetStatusValues());
  }
  // levelupSpecial holds the special as it is now; the panel is given the row one level higher. At
  // the top level there is no such row and the step is skipped without a message. Abilities below
  // work the same way.
  if (result.levelupSpecial != MasterEnum::Special{} && grow != nullptr) {
    if (const auto* now = MasterData::Special::Select(result.levelupSpecial)) {
      if (const auto* next = Utility::SelectNextLevelSpecial(*now)) {
        SetDeactivateAllRoot();
        SetInfoMessage(LTX::World_Result_SpecialLvUp());
        co_await grow->uiSpecial().CoUpdateLevelUP(*next);
      }
    }
  }
  for (MasterEnum::Special id : result.learningSpecials) {
    if (const auto* row = MasterData::Special::Select(id); row && grow)
      co_await grow->uiSpecial().CoUpdateLearning(*row);
  }
  if (result.levelupAbility != MasterEnum::Ability{} && grow != nullptr) {
    if (const auto* now = MasterData::Ability::Select(result.levelupAbility)) {
      if (const auto* next = Utility::SelectNextLevelAbility(*now)) {
        SetDeactivateAllRoot();
        SetInfoMessage(LTX::World_Result_AbilityLvUp());
        co_await grow->uiAbility().CoUpdateLevelUP(*next);
      }
    }
  }
  for (MasterEnum::Ability id : result.learningAbilities) {
    if (const auto* row = MasterData::Ability::Select(id); row && grow)
      co_await grow->uiAbility().CoUpdateLearning(*row);
  }
  if (!result.items.empty()) co_await CoItems(result);
  if (dest.takeTime > 0 && grow != nullptr) {
    SetDeactivateAllRoot();
    SetInfoMessage(LTX::World_Result_BreederExp());
    const VarietyParam& vp = VarietyParam::instance();
    co_await grow->uiBreeder().CoUpdate(
        ADVResultApply::BreederExp(dest, vp.ADVBreederExpCoef, vp.ADVBreederExpCoefRare1));
  }
  // The order of the tests matters: the random roll comes last, so it is made only after a
  // qualifying win and with no such item in the inventory.
  if (canLotteryContractItem && game->inventory && game->inventory->GetItemNum(kCaveContractItem) == 0 &&
      Utility::RandomRateCheck(VarietyParam::instance().MapCaveMorshmydeathContractItemRate)) {
    game->inventory->AddItem(kCaveContractItem, 1);
    co_await ItemGetDialog::CoOpen(MasterData::Item::Select(kCaveContractItem), 1);
  }
  // The enemy shown by the aftermath stays beside the gains and is taken away here, so that it
  // does not stand in the picture at the next destination.
  if (DragonModel* enemy = EnemyDragon(); enemy != nullptr && enemy->IsActive()) {
    enemy->SetVisibility(false);
    enemy->SetActive(false);
  }
}

// Shows the found items in the window, offers the money present if one is among them, and only
// then puts the items into the inventory. Leaving before the next button is pressed would
// therefore add nothing.
eng::Routine UIWorld_ResultDetail::CoItems(const ADVResult& result) {
  const auto game = GameData::current();
  SetDeactivateAllRoot();
  co_await eng::WaitForEndOfFrame();
  _itemWin.SetActive(true);
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::JingleGetItemUI);
  SetInfoMessage(LTX::World_Result_GetItem());
  int32_t present = 0;
  for (size_t k = 0; k < _itemWin._items.size(); ++k) {
    ItemItem& slot = _itemWin._items[k];
    // Slots beyond the found items, or with an unknown item, are hidden. With two items, slots 2
    // and 3 get no row. The window shows four at most, while AddItems below is given the whole
    // result.
    const MasterData::Item* row = k < result.items.size() ? MasterData::Item::Select(result.items[k]) : nullptr;
    if (slot._root) slot._root->SetActive(row != nullptr);
    if (row == nullptr) continue;
    if (slot._icon) slot._icon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, row->iconName()));
    if (slot._text) {
      slot._text->text(row->name());
      slot._text->color(result.items[k] == kPresentItem ? eng::Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f}
                                                        : eng::Color{1.f, 1.f, 1.f, 1.f});
    }
    // Kept for the dialog after the window; with more than one such item the last amount would
    // stand, not the sum.
    if (result.items[k] == kPresentItem) present = row->money();
    slot.SetCursor(false);
    if (slot._selectButton) {
      // The same slots serve each destination. Without clearing them, a tap would also run the
      // listeners of earlier results and put up their help texts.
      slot._selectButton->onClick().RemoveAllListeners();
      // Takes the slot's index and a copy of the help text by value, since the listener runs long
      // after this pass of the loop has ended.
      slot._selectButton->onClick().AddListener([this, k, help = row->help()] {
        for (ItemItem& other : _itemWin._items) other.SetCursor(false);
        _itemWin._items[k].SetCursor(true);
        if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) info->UpdateText(help);
      });
    }
  }
  co_await WaitForClickButton(_itemWin._nextButton, WaitForClickButton::Priority::SceneUI);
  // An amount below 1, which includes the starting 0 when no present was found, opens no dialog.
  if (present >= 1) {
    co_await DialogWindow::CoOpenYesNo(eng::sys::Format(LTX::World_Result_ConfirmPresent(), present));
    if (DialogWindow::result() == DialogWindow::Result::Yes) co_await AdUtility::CoShow(present, false);
  }
  if (game->inventory != nullptr) {
    // The range expression is evaluated once, so the items are added a single time before the
    // first dialog opens; the loop then only shows a dialog for each ID that AddItems returns.
    for (MasterEnum::Item id : ADVResultApply::AddItems(result, *game->inventory))
      co_await ItemGetDialog::CoOpen(MasterData::Item::Select(id), 1);
  }
}

// Closes the adventure in a fixed order: map use counts and the episode search read the
// destinations first, FinishAdventure comes next, and the scene is chosen last.
eng::Routine UIWorld_ResultDetail::CoEnd(int32_t finished) {
  const auto game = GameData::current();
  SceneName episodeScene = SceneName::None;
  MasterEnum::Episode episode = MasterEnum::Episode::None;
  for (int32_t i = 0; i < finished; ++i) {
    const ADVData::Destination& dest = *game->advData->destinations[static_cast<size_t>(i)];
    // Only applied destinations that were opened from a map count as a map use; ordinary courses
    // are passed over.
    if (dest.result == nullptr || !dest.result->applied || dest.mapDataCopy == nullptr) continue;
    if (game->recordData) ++game->recordData->mapUseNum;
    const MasterData::Medal* medal = MasterData::Medal::Select(MasterEnum::Medal::Medal_UseMap100);
    // Taken after the increment, so the hundredth use itself qualifies: 99 becomes 100. Two maps
    // in one adventure are counted and checked one by one.
    const bool used100 = medal && game->recordData && game->recordData->mapUseNum >= 100;
    const std::function<bool()> useCondition = [used100] { return used100; };
    if (game->medalData) co_await game->medalData->CoCheckAchieve(MasterEnum::Medal::Medal_UseMap100, useCondition);
  }
  // The search stops at the first destination that yields an episode, so at most one is set per
  // adventure and earlier destinations take precedence.
  for (int32_t i = 0; i < finished && episode == MasterEnum::Episode::None && game->eventData; ++i) {
    const ADVData::Destination& dest = *game->advData->destinations[static_cast<size_t>(i)];
    if (dest.result == nullptr || !dest.result->applied || dest.mapDataCopy == nullptr) continue;
    // A lost cave battle unlocks no episode, although the map was counted as used in the loop
    // above.
    if (dest.IsCave() && dest.result->caveBattleResult == ADVResult::CaveBattleResult::Lose) continue;
    episode = game->eventData->SearchPlayableEpisodeAfterUseMap(*dest.mapDataCopy);
    if (episode == MasterEnum::Episode::None) continue;
    const MasterData::Episode* row = MasterData::Episode::Select(episode);
    // The episode's row says where it plays: 0 leads to Areana and 1 to Garden. A missing row
    // gives -1, which is reported along with the other values.
    const int32_t where = row ? row->numParam3() : -1;
    if (where == 0) {
      episodeScene = SceneName::Areana;
    } else if (where == 1) {
      episodeScene = SceneName::Garden;
    } else {
      eng::Log::Error("Unexpected mstEpisode.numParam3: " + std::to_string(where));
    }
    if (StorySystem* story = StorySystem::instance())
      story->playableEpisode().Set(episode, episodeScene, true, finished);
  }
  ADVResultApply::FinishAdventure(*game);
  SceneSystem* scenes = SceneSystem::instance();
  // An episode's scene goes first. Otherwise Garden is taken only if NextScene, asked after the
  // adventure was finished, names it and the story is not at PlayAdv; the remaining cases return
  // to World.
  if (episodeScene != SceneName::None) {
    scenes->ChangeSceneAcrossBlank(episodeScene);
  } else if (ADVResultApply::NextScene(*game) == SceneName::Garden && game->storyProgress != StoryProgress::PlayAdv) {
    scenes->ChangeScene(SceneName::Garden, true, finished);
  } else {
    scenes->ChangeSceneAcrossBlank(SceneName::World, true, finished);
  }
}

}  // namespace World
