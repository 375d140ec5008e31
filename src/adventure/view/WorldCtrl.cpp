/*
 * Runs the start of the world map scene: one layer per screen is registered once the system is
 * ready, then every start decides what opens first. The checks run in a fixed order and the first
 * that applies wins: pending results, a story episode, the GetMap layer, then the default layer.
 * RouteToResults and TryPlayEpisodes return true when they have taken over the start, and
 * OnStartScene then stops. The start parameters steer these choices and are cleared when the scene
 * ends.
 */
#include "adventure/view/WorldCtrl.h"

#include <memory>

#include "adventure/WorldRule.h"
#include "adventure/view/UIWorld_DPShop.h"
#include "adventure/view/UIWorld_Default.h"
#include "adventure/view/UIWorld_DetailDialog.h"
#include "adventure/view/UIWorld_GetMap.h"
#include "adventure/view/UIWorld_Multi.h"
#include "adventure/view/UIWorld_Result.h"
#include "adventure/view/UIWorld_ResultDetail.h"
#include "adventure/view/UIWorld_UseMap.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/SimpleBreederCtrl.h"
#include "app/UICtrl.h"
#include "foundation/FooterMenu.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "savedata/ADVData.h"
#include "savedata/GameData.h"
#include "story/StorySystem.h"
#include "ui/UIButton.h"

namespace World {

void WorldCtrl::OnSystemReady() {
  eng::Transform* root = transform();
  uiCtrl()->Initialize(this, Layout::Require(root, "UIRoot"));
  // The controller takes over each layer through its unique_ptr; the constants used here are the
  // same keys that later Change and Get calls pass.
  uiCtrl()->Register(UILayer_Default, std::make_unique<UIWorld_Default>());
  uiCtrl()->Register(UILayer_Multi, std::make_unique<UIWorld_Multi>());
  uiCtrl()->Register(UILayer_DetailDialog, std::make_unique<UIWorld_DetailDialog>());
  uiCtrl()->Register(UILayer_Result, std::make_unique<UIWorld_Result>());
  uiCtrl()->Register(UILayer_ResultDetail, std::make_unique<UIWorld_ResultDetail>());
  uiCtrl()->Register(UILayer_UseMap, std::make_unique<UIWorld_UseMap>());
  uiCtrl()->Register(UILayer_GetMap, std::make_unique<UIWorld_GetMap>());
  uiCtrl()->Register(UILayer_DPShop, std::make_unique<UIWorld_DPShop>());
  InitializeCharaStandPoints(Layout::Require(root, "SpriteRoot/Objects/Chara"));
}

void WorldCtrl::OnStartScene(SceneStartCause cause) {
  HeaderUICtrl::SetSeqWinText(LTX::World_SeqWin());
  HeaderUICtrl::RegisterButtonsUI(uiCtrl());
  // The models and the breeder are looked up on the first start and reused by later ones. A
  // missing node leaves its pointer null, which is why later code tests for it.
  if (cause == SceneStartCause::FirstStart) {
    eng::Transform* root = transform();
    if (eng::Transform* my = Layout::Require(root, "SpriteRoot/MyDragon")) {
      _myDragonModel = std::make_unique<DragonModel>(my, DragonModel::Mode::Result, true);
      _breederCtrl = my->gameObject()->GetComponentInChildren<SimpleBreederCtrl>(true);
    }
    if (eng::Transform* enemy = Layout::Require(root, "SpriteRoot/EnDragon"))
      _enemyDragonModel = std::make_unique<DragonModel>(enemy, DragonModel::Mode::Result, true);
  }
  // Runs on every start, because a reused model may still be showing from an earlier visit.
  for (DragonModel* model : {_myDragonModel.get(), _enemyDragonModel.get()})
    if (model != nullptr) model->SetActive(false);
  RemoveAllChara();
  if (RouteToResults()) return;
  SetupHappenEventChara();
  // No layer is opened when an episode takes over, so the automatic fade-in is denied as well.
  if (TryPlayEpisodes()) {
    denyAutoStartSceneFadeIN(true);
    return;
  }
  const auto game = GameData::current();
  const bool inTutorial = game != nullptr && game->IsInTutorial();
  const auto& url = startParam()._urlScheme;
  // An absent URL scheme is passed as null. If the GetMap layer is not registered, the start falls
  // through to the default layer.
  if (WorldRule::OpensGetMap(url ? &*url : nullptr, inTutorial) && uiCtrl()->Get(UILayer_GetMap) != nullptr) {
    uiCtrl()->Change(UILayer_GetMap);
    return;
  }
  uiCtrl()->Change(UILayer_Default);
  if (game != nullptr && game->storyProgress == StoryProgress::GotoAreana) {
    FooterUICtrl* footer = FooterUICtrl::instance();
    if (UIButton* arena = footer ? footer->GetMenuButton(FooterMenu::Areana) : nullptr) arena->SetTapArrow();
  }
}

bool WorldCtrl::RouteToResults() {
  const auto game = GameData::current();
  if (game == nullptr || game->advData == nullptr) return false;
  switch (WorldRule::DecideStartRoute(*game->advData, startParam()._fromCaveBattle)) {
    case WorldStartRoute::Result:
      HeaderUICtrl::SetVisibilityButtons(false);
      uiCtrl()->Change(UILayer_Result);
      return true;
    case WorldStartRoute::ResultDetail:
      HeaderUICtrl::SetVisibilityButtons(false);
      uiCtrl()->Change(UILayer_ResultDetail);
      return true;
    // The cancelled adventure is finished and saved here, yet false is returned so that the start
    // goes on to episodes and the map.
    case WorldStartRoute::EndCancelled:
      game->advData->FinishResult();
      GameData::Save();
      return false;
    case WorldStartRoute::Continue: return false;
  }
  return false;
}

bool WorldCtrl::TryPlayEpisodes() {
  StorySystem* story = StorySystem::instance();
  const auto game = GameData::current();
  if (story == nullptr || game == nullptr) return false;
  if (story->TryPlayEpisode(MasterEnum::Episode::Episode_Adventure1)) return true;
  // Progress moves on only if the second episode really started; the new value is also what makes
  // OnStartScene put the tap arrow on the footer button.
  if (game->storyProgress == StoryProgress::PlayAdv && story->TryPlayEpisode(MasterEnum::Episode::Episode_Adventure2)) {
    game->storyProgress = StoryProgress::GotoAreana;
    return true;
  }
  return story->TryPlayableEpisode();
}

void WorldCtrl::OnAfterSceneStartTick() {
  for (DragonModel* model : {_myDragonModel.get(), _enemyDragonModel.get()})
    if (model != nullptr && model->IsActive()) model->OnUpdate();
}

void WorldCtrl::OnEndScene() {
  // Keeps a used URL scheme or cave battle flag from steering the next start.
  startParam().Clear();
}

}  // namespace World
