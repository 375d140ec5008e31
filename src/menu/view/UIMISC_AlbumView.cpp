/*
 * Presents one past dragon on the model that belongs to the menu scene, so this screen borrows the
 * model instead of building one. The caller puts the entry into the start parameters before
 * changing to this screen. Opening dresses the model and gives its touch area a voice; closing
 * undoes both and drops the entry. Both buttons leave by first filling the next screen's start
 * parameters.
 */
#include "menu/view/UIMISC_AlbumView.h"

#include "app/DragonModel.h"
#include "app/HeaderUICtrl.h"
#include "app/TouchRect.h"
#include "engine/core/GameObject.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SoundEffectPlayer.h"
#include "masterdata/DragonRace.h"
#include "menu/view/MISCCtrl.h"
#include "menu/view/UIMISC_AlbumStatus.h"
#include "menu/view/UIMISC_AlbumTop.h"
#include "savedata/GameData.h"

namespace MISC {

eng::ProcessStatic<UIMISC_AlbumView::StartParam> UIMISC_AlbumView::_startParam;

namespace {
// Null when there is no parent scene, so callers test the result.
DragonModel* Model() {
  auto* ctrl = UILayer::GetParentScene<MISCCtrl>();
  return ctrl ? ctrl->dragonModel() : nullptr;
}
}  // namespace

void UIMISC_AlbumView::OnInitialize(eng::GameObject* root) {
  _statusButton = ButtonProxy(
      Layout::RequireNode(root->transform(), "Mover/status_button"), [this] { OnClickStatus(); },
      LTX::MISC_Album_View_StatusButton());
  _backButton = ButtonProxy(
      Layout::RequireNode(root->transform(), "Mover/back_button"), [this] { OnClickBack(); },
      LTX::MISC_Album_View_BackButton());
}

void UIMISC_AlbumView::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::MISC_Album_View_Title());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  DragonModel* model = Model();
  const auto entry = startParam().dragonInfo;
  // Without a model or an entry the screen still opens, with its title and buttons but no dragon.
  if (model == nullptr || entry == nullptr || entry->data == nullptr) return;
  model->SetActive(true);
  model->SetVisibility(true);
  model->ChangeRace(*entry->data);
  model->Play(SpriteAnim::AnimationName::Garden_Idle);
  // Looked up on the first opening that gets this far and kept for later ones.
  if (_touchRect == nullptr) _touchRect = model->root()->GetComponent<TouchRect>();
  const MasterData::DragonRace* race = MasterData::DragonRace::Select(entry->data->race);
  const MasterEnum::SoundEffect voice = race ? race->voice1() : MasterEnum::SoundEffect{};
  // The voice is captured by value, so the action needs neither the entry nor the race record
  // afterwards.
  if (_touchRect != nullptr) _touchRect->SetAction([voice] { SoundEffectPlayer::Play(voice); });
}

void UIMISC_AlbumView::OnClose() {
  const auto game = GameData::current();
  const auto entry = startParam().dragonInfo;
  // Sprite data is released only when the current dragon is of another race. Viewing race 7 while
  // raising race 3 unloads 7; if both are 3 the data stays, since the current dragon shares it.
  if (game && game->currentDragon && entry && entry->data && game->currentDragon->race != entry->data->race)
    DragonModel::UnloadSpriteData(entry->data->race);
  if (_touchRect != nullptr) _touchRect->SetAction(nullptr);
  if (DragonModel* model = Model()) model->SetActive(false);
  startParam().dragonInfo = nullptr;
  HeaderUICtrl::SetVisibilityMenuWin(false);
}

bool UIMISC_AlbumView::OnPushBackKey() {
  OnClickBack();
  return true;
}

void UIMISC_AlbumView::OnClickBack() {
  UIMISC_AlbumTop::startParam().backFromAlbumView = true;
  ChangeUI(MISCCtrl::UILayer_AlbumTop);
}

void UIMISC_AlbumView::OnClickStatus() {
  // The entry is handed on before the change of screen, because OnClose clears this screen's own
  // pointer.
  UIMISC_AlbumStatus::startParam().dragonInfo = startParam().dragonInfo;
  ChangeUI(MISCCtrl::UILayer_AlbumStatus);
}

}  // namespace MISC
