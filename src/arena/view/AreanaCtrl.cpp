/*
 * Sets up the arena's screens and decides at each start what the player meets. A story episode
 * comes first, then the layer that AreanaRule picks from the game and the start record, and an
 * empty answer sends the player to the garden. The start record has to be filled before the scene
 * starts and is emptied when it ends.
 */
#include "arena/view/AreanaCtrl.h"

#include <memory>

#include "app/HeaderUICtrl.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "arena/AreanaRule.h"
#include "arena/view/UIAreana_Default.h"
#include "arena/view/UIAreana_EnemySelect.h"
#include "arena/view/UIAreana_ExEnemySelect.h"
#include "arena/view/UIAreana_ExRankSelect.h"
#include "arena/view/UIAreana_RankSelect.h"
#include "arena/view/UIAreana_VsDragonSelect.h"
#include "arena/view/UIAreana_VsGacha.h"
#include "arena/view/UIAreana_VsMatching.h"
#include "arena/view/UIAreana_VsModeSelect.h"
#include "arena/view/UIAreana_VsQuickMatch.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "savedata/GameData.h"
#include "story/StorySystem.h"

namespace Areana {

void AreanaCtrl::OnSystemReady() {
  eng::Transform* root = transform();
  // The UI controller gets its root before the layers are handed over. A new layer constant needs
  // its own registration here, or OnStartScene has no screen to change to.
  uiCtrl()->Initialize(this, Layout::Require(root, "UIRoot"));
  uiCtrl()->Register(UILayer_Default, std::make_unique<UIAreana_Default>());
  uiCtrl()->Register(UILayer_RankSelect, std::make_unique<UIAreana_RankSelect>());
  uiCtrl()->Register(UILayer_ExRankSelect, std::make_unique<UIAreana_ExRankSelect>());
  uiCtrl()->Register(UILayer_EnemySelect, std::make_unique<UIAreana_EnemySelect>());
  uiCtrl()->Register(UILayer_ExEnemySelect, std::make_unique<UIAreana_ExEnemySelect>());
  uiCtrl()->Register(UILayer_VsModeSelect, std::make_unique<UIAreana_VsModeSelect>());
  uiCtrl()->Register(UILayer_VsDragonSelect, std::make_unique<UIAreana_VsDragonSelect>());
  uiCtrl()->Register(UILayer_VsGacha, std::make_unique<UIAreana_VsGacha>());
  uiCtrl()->Register(UILayer_VsQuickMatch, std::make_unique<UIAreana_VsQuickMatch>());
  uiCtrl()->Register(UILayer_VsMatching, std::make_unique<UIAreana_VsMatching>());
  InitializeCharaStandPoints(Layout::Require(root, "SpriteRoot/Objects/Chara"));
}

void AreanaCtrl::OnStartScene(SceneStartCause /*cause*/) {
  HeaderUICtrl::SetSeqWinText(LTX::Areana_SeqWin());
  HeaderUICtrl::RegisterButtonsUI(uiCtrl());
  RemoveAllChara();
  SetupHappenEventChara();
  if (TryPlayEpisodes()) {
    // An episode has taken over, so no layer is opened and the automatic fade-in is held back.
    denyAutoStartSceneFadeIN(true);
    return;
  }
  const auto game = GameData::current();
  if (game == nullptr) return;
  const std::string layer = AreanaRule::FirstLayer(*game, startParam());
  if (layer.empty()) {
    SceneSystem::instance()->ChangeScene(SceneName::Garden);
    return;
  }
  // One of this scene's layer constants, as the rules name it.
  uiCtrl()->Change(UILayerName(layer.c_str()));
}

bool AreanaCtrl::TryPlayEpisodes() {
  StorySystem* story = StorySystem::instance();
  const auto game = GameData::current();
  if (story == nullptr || game == nullptr) return false;
  // If this episode does not play, the story system's playable episode still gets its chance
  // below.
  if (game->storyProgress == StoryProgress::GotoAreana && story->TryPlayEpisode(MasterEnum::Episode::Episode_Areana1))
    return true;
  if (!story->TryPlayableEpisode()) return false;
  if (story->playingEpisode() == MasterEnum::Episode::Episode_Chapter5_6)
    UIAreana_Default::requireReviewSuggestion() = true;
  return true;
}

void AreanaCtrl::OnEndScene() {
  // Clearing at the end rather than at the start keeps what another scene put in the record for
  // this visit and drops it before the next.
  startParam().Clear();
}

}  // namespace Areana
