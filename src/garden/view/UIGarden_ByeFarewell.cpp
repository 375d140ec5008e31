// The farewell itself: the fly-away, the present box and its goods, the bond, and at the contract's end
// the album, the breeder's experience and the PvP team. Nothing is saved between the dragon's leaving
// and the last step, so a stop in between leaves the save from before the farewell.
#include <memory>
#include <string>

#include "app/AdUtility.h"
#include "app/AudioManager.h"
#include "app/BoxLanding.h"
#include "app/CharaSetupInfo.h"
#include "app/DragonModel.h"
#include "app/EffectManager.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/ImageExtension.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ScreenFadeSystem.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/GardenDragonCtrl.h"
#include "garden/view/UIGarden_Bye.h"
#include "garden/view/UIGarden_Diff.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Item.h"
#include "masterdata/ItemCategory.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/UtilityPlayer.h"
#include "ui/DialogWindow.h"

namespace Garden {

namespace {
// Upper limit for the race's contract period and the additional turns taken together.
constexpr int32_t kBondLimit = 50;

// Book ids of a category lie in one run that is offset by the skill's number: with a start of 500,
// skill 7 gives item 507. A missing category row counts as a start of 0.
MasterEnum::Item BookItem(MasterEnum::ItemCategory category, int32_t skill) {
  const MasterData::ItemCategory* row = MasterData::ItemCategory::Select(category);
  return static_cast<MasterEnum::Item>((row != nullptr ? row->idStart() : 0) + skill);
}

// Yields null when the atlas is not available, so a cell can end up with a text but no picture.
eng::Sprite* IconOf(SpriteAtlasID atlasId, const std::string& name) {
  SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(atlasId);
  return atlas != nullptr ? atlas->GetSprite(name) : nullptr;
}

eng::Routine CoFadeIn() {
  co_await ScreenFadeSystem::CoFadeIN(-1.f);
}
}  // namespace

// Changes the stage while the screen is black. The dragon's model is only hidden and made
// untouchable, not removed. At the contract's end character 1 is removed and character 0 is set up
// as the breeder; an early farewell leaves both as they are.
void UIGarden_Bye::ClearStage(bool contractOver) {
  auto* ctrl = GetParentScene<GardenCtrl>();
  if (ctrl != nullptr) {
    ctrl->RemoveHappenEventChara(MasterEnum::Event::None);
    ctrl->UnsetLuckiesAndBlackies();
  }
  if (GardenDragonCtrl* dragon = GardenDragonCtrl::instance()) {
    if (dragon->dragonModel() != nullptr) dragon->dragonModel()->SetVisibility(false);
    dragon->SetTouchEnable(false);
  }
  if (ctrl != nullptr && contractOver) {
    ctrl->RemoveChara(1);
    ctrl->SetupChara(0, CharaSetupInfo(CharaType::Breeder, Utility::GetActivePlayerPerson(), "",
                                       SpriteAnim::AnimationName::Garden_Idle, true, false, nullptr, true));
  }
}

// Works on local copies of the dragon's data, because the game's own pointers are cleared halfway.
// After the blackout it draws the goods, detaches the dragon and then plays the sections that
// apply; goods and bond can each be skipped, and the contract section runs only when the contract
// is over.
eng::Routine UIGarden_Bye::CoUpdateFarewell() {
  auto game = GameData::current();
  // These two shared pointers keep the dragon and its PvP result alive after the game lets go of
  // them; the comparison screen or the team registration needs both at the very end.
  const std::shared_ptr<DragonData> dragon = game->currentDragon;
  const std::shared_ptr<DragonData::BattleResult> pvpResult = game->currentDragonPvPBattleResult;
  const std::string name = dragon->name.value_or("");
  const MasterData::DragonRace* race = dragon->raceData;
  const int32_t rank = dragon->rank;
  const bool contractOver = !_fromByeButton;
  const VarietyParam& param = VarietyParam::instance();

  AudioManager* audio = AudioManager::instance();
  if (audio != nullptr && race != nullptr) audio->PlaySE(race->voice1());
  co_await eng::WaitForSeconds(2.f);
  if (GardenDragonCtrl* garden = GardenDragonCtrl::instance()) garden->StartFlyaway(2.f);
  co_await eng::WaitForSeconds(2.f);
  co_await ScreenFadeSystem::CoColorOUT(eng::Color::black(), 2.f);

  ClearStage(contractOver);
  // Drawn once, and the same result is then shown and paid out. A second draw would use new random
  // numbers and give other goods.
  const FarewellGoods goods = DetermineGoods(*dragon);
  // Only a contract that ran its full length puts the dragon into the album.
  if (contractOver && game->albumData != nullptr) game->albumData->AddDragon(dragon);
  game->currentDragon = nullptr;
  game->currentDragonPvPBattleResult = nullptr;
  game->ResetAreanaData();
  if (game->achievementData != nullptr) game->achievementData->Reset();
  FooterUICtrl::UpdateTurnDisplay();
  co_await eng::WaitForSeconds(1.f);

  // The screen is still black here. Each section begins with its own fade-in because the ones
  // before it may have been skipped: without goods and bond, the contract section is the first to
  // bring the picture back.
  if (goods._goodsNum >= 1) {
    if (audio != nullptr) audio->PlaySE(MasterEnum::SoundEffect::BoxFallOff);
    co_await eng::WaitForSeconds(1.f);
    co_await CoFadeIn();
    co_await CoPresentBoxFall();
    co_await CoReceiveGoods(goods, name);
  }

  const int32_t bond = Utility::SafeGetArrayElem(param.FarewellIncreaseTurnEachRank, rank);
  if (bond > 0) {
    co_await CoFadeIn();
    // Turns still free below the limit. With a period of 30 and 15 additional turns, room is 50 -
    // 15 - 30 = 5, so a bond of 8 adds only 5. At 0 or less nothing is added and no dialog opens.
    // A missing race counts as a period of 0.
    const int32_t room = kBondLimit - game->additionalTurn - (race != nullptr ? race->contractPeriod() : 0);
    if (room >= 1) {
      const int32_t added = std::min(bond, room);
      game->additionalTurn += added;
      // The dialog tells the turns actually added.
      co_await DialogWindow::CoOpenYes(eng::sys::Format(LTX::Garden_Bye_GrowKizuna(), added), "OK");
    }
  }
  if (contractOver) {
    co_await CoFadeIn();
    co_await CoBreederExp(rank);
    SetInfoMessage(LTX::Garden_Bye_AlbumAttention());
    co_await CoNextButton();
  }
  InfoMessageUICtrl::Hide();

  // The team already has a member of this race, so the choice between the two dragons is left to
  // the comparison screen. The return keeps the code below from registering the dragon and saving
  // as well.
  if (contractOver && race != nullptr && game->pvpMemberData != nullptr && game->pvpMemberData->IsExists(race->id())) {
    // The comparison screen decides the team and saves the whole farewell when it closes.
    UIGarden_Diff::startParam->newDragonData = dragon;
    UIGarden_Diff::startParam->newDragonPvPBattleResult = pvpResult;
    ChangeUI(GardenCtrl::LayerDiff);
    co_return;
  }
  // Reached at the contract's end when the team has no member of this race; the dragon joins
  // without a question. An early farewell skips this step and goes on to the save.
  if (contractOver && game->pvpMemberData != nullptr) {
    game->pvpMemberData->Register(dragon, pvpResult);
    SetInfoMessage(LTX::Garden_Bye_PvPRegistered());
    co_await CoNextButton();
  }
  co_await ScreenFadeSystem::CoColorOUT(eng::Color::black(), -1.f);
  // The only save call of this coroutine. It writes the dragon's departure, the goods, the bond
  // and the registration as one state.
  GameData::Save();
  ChangeUI(GardenCtrl::LayerContract);
}

eng::Routine UIGarden_Bye::CoPresentBoxFall() {
  // Without one of these objects only the animation is dropped; the caller still goes on to hand
  // out the goods.
  if (_presentBoxStuffRoot == nullptr || _presentBoxTrans == nullptr || _presentBoxDropPos == nullptr ||
      _presentBoxFallPos == nullptr) {
    co_return;
  }
  _presentBoxStuffRoot->SetActive(true);
  eng::Transform* box = _presentBoxTrans;
  // Ends a tween that may still be moving the box, so that two of them do not write its position
  // at once. It finds the tween through the target set below.
  eng::Tween::KillTarget(box);
  box->position(_presentBoxDropPos->position());
  box->localEulerAngles({0.f, 0.f, 0.f});
  box->localScale({1.f, 1.f, 1.f});
  const eng::Vector3 fall = _presentBoxFallPos->position();
  // InCirc starts slowly and gathers speed, like a fall. The tween's 2 seconds equal the wait that
  // follows; the two must change together, or the landing starts too early or too late.
  _boxMove = eng::Tween::To([box] { return box->position(); }, [box](eng::Vector3 p) { box->position(p); }, fall, 2.f)
                 .SetEase(eng::Ease::InCirc)
                 .SetTarget(box);
  co_await eng::WaitForSeconds(2.f);
  // The height is an offset from the landing point: 0 puts the box on it, 0.5 puts it half a unit
  // above. Nothing waits for this motion directly, so the pause at the end gives it time.
  BoxLanding::Play(box, [box, fall](float height) { box->position(fall + eng::Vector3{0.f, height, 0.f}); });
  if (EffectManager* effects = EffectManager::instance(); effects != nullptr && _presentBoxShadow != nullptr) {
    effects->Play(MasterEnum::Effect::DragonLanding, _presentBoxShadow->position());
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::BoxLanding);
  co_await eng::WaitForSeconds(1.5f);
}

// Builds one list in the order specials, abilities, money, present and fills the cells from the
// front. A book without a master row is left out and the next goods move up; cells without goods
// are hidden, and goods beyond the last cell are not shown.
void UIGarden_Bye::ShowGoods(const FarewellGoods& goods) {
  struct Cell {
    eng::Sprite* icon;
    std::string message;
  };
  std::vector<Cell> cells;
  auto addBook = [&cells](MasterEnum::Item id) {
    const MasterData::Item* item = MasterData::Item::Select(id);
    if (item != nullptr) cells.push_back({IconOf(SpriteAtlasID::IconsB, item->iconName()), item->help()});
  };
  for (MasterEnum::Special s : goods._specials) {
    addBook(BookItem(MasterEnum::ItemCategory::ItemCategory_Special, static_cast<int32_t>(s)));
  }
  for (MasterEnum::Ability a : goods._abilities) {
    addBook(BookItem(MasterEnum::ItemCategory::ItemCategory_Ability, static_cast<int32_t>(a)));
  }
  if (goods._money > 0) {
    cells.push_back({IconOf(SpriteAtlasID::Common, "gold_03"),
                     eng::sys::Format(LTX::Garden_Bye_MoneyGift(), Utility::MakeMoneyText(goods._money))});
  }
  if (goods._adMoney > 0) {
    const MasterData::Item* present = MasterData::Item::Select(PresentMasterID);
    cells.push_back({present != nullptr ? IconOf(SpriteAtlasID::IconsB, present->iconName()) : nullptr,
                     eng::sys::Format(LTX::Garden_Bye_PresentGift(), Utility::MakeMoneyText(goods._adMoney))});
  }
  // Messages are stored in the order of the visible cells, because SetSelectedItem uses the cell's
  // index to find the text.
  _itemMessages.clear();
  for (size_t i = 0; i < _uiItems.size(); ++i) {
    UIItem& item = _uiItems[i];
    const bool shown = i < cells.size();
    item._root->SetActive(shown);
    if (!shown) continue;
    _itemMessages.push_back(cells[i].message);
    if (item._icon != nullptr) {
      ImageExtension::SetSpriteAndAdjustSize(item._icon, cells[i].icon);
      if (auto* rect = item._icon->gameObject()->GetComponent<eng::RectTransform>()) {
        rect->anchoredPosition(AppConst::ItemIconOffset);
      }
    }
  }
}

// The parameters are taken by value so that the coroutine has its own copies across its waits and
// does not depend on the caller's objects.
eng::Routine UIGarden_Bye::CoReceiveGoods(FarewellGoods goods, std::string dragonName) {
  auto game = GameData::current();
  SetInfoMessage(eng::sys::Format(LTX::Garden_Bye_ReceiveGift(), dragonName));
  co_await CoNextButton();
  // The books and the money are credited before the window opens, so closing it or declining the
  // present does not affect them. They are in memory only until the farewell's save.
  for (MasterEnum::Special s : goods._specials) {
    game->inventory->AddItem(BookItem(MasterEnum::ItemCategory::ItemCategory_Special, static_cast<int32_t>(s)), 1);
  }
  for (MasterEnum::Ability a : goods._abilities) {
    game->inventory->AddItem(BookItem(MasterEnum::ItemCategory::ItemCategory_Ability, static_cast<int32_t>(a)), 1);
  }
  if (goods._money > 0) game->AddMoney(goods._money, true);
  InfoMessageUICtrl::Hide();
  if (_dialogRoot != nullptr) _dialogRoot->SetActive(true);
  // Clears the cursor of an earlier selection before the cells get new contents. While
  // CoNextButton waits, the player can pick cells to read their messages.
  SetSelectedItem(-1);
  HeaderUICtrl::SetMenuWinText(LTX::Garden_Bye_GiftWinTitle());
  ShowGoods(goods);
  co_await CoNextButton();
  // The present's money is not part of the credit above: it needs a Yes here, and any other answer
  // goes on without it.
  if (goods._adMoney >= 1) {
    co_await DialogWindow::CoOpenYesNo(
        eng::sys::Format(LTX::Garden_Bye_PresentGiftConfirm(), Utility::MakeMoneyText(goods._adMoney)));
    // Paid without a save of its own: the farewell is saved once, after its last step.
    if (DialogWindow::result() == DialogWindow::Result::Yes) co_await AdUtility::CoShow(goods._adMoney, false);
  }
  if (_dialogRoot != nullptr) _dialogRoot->SetActive(false);
  if (_presentBoxStuffRoot != nullptr) _presentBoxStuffRoot->SetActive(false);
  HeaderUICtrl::SetVisibilityMenuWin(false);
  InfoMessageUICtrl::Hide();
}

}  // namespace Garden
