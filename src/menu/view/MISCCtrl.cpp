/*
 * Sets up the menu scene and drives it. OnSystemReady builds the dragon model and registers the
 * layers under the names declared in the class; OnStartScene prepares the header and opens the
 * default layer; the tick after that updates the model. The layers must be registered before a
 * start can change to one of them.
 */
#include "menu/view/MISCCtrl.h"

#include "app/HeaderUICtrl.h"
#include "app/UICtrl.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "menu/view/UIMISC_AlbumStatus.h"
#include "menu/view/UIMISC_AlbumStory.h"
#include "menu/view/UIMISC_AlbumTop.h"
#include "menu/view/UIMISC_AlbumView.h"
#include "menu/view/UIMISC_Credit.h"
#include "menu/view/UIMISC_DataTrans.h"
#include "menu/view/UIMISC_Default.h"
#include "menu/view/UIMISC_Record.h"
#include "menu/view/UIMISC_Tips.h"

namespace MISC {

void MISCCtrl::OnSystemReady() {
  eng::Transform* root = transform();
  // The model is created when its node is found; otherwise the pointer stays null, so callers of
  // dragonModel() must check it.
  if (eng::Transform* dragon = Layout::Require(root, "SpriteRoot/Dragon"))
    _dragonModel = std::make_unique<DragonModel>(dragon, DragonModel::Mode::ADV, true);
  // The layer controller gets its owner and root node here, ahead of the registrations that
  // follow.
  uiCtrl()->Initialize(this, Layout::Require(root, "UIRoot"));
  uiCtrl()->Register(UILayer_Default, std::make_unique<UIMISC_Default>());
  uiCtrl()->Register(UILayer_AlbumTop, std::make_unique<UIMISC_AlbumTop>());
  uiCtrl()->Register(UILayer_AlbumView, std::make_unique<UIMISC_AlbumView>());
  uiCtrl()->Register(UILayer_AlbumStatus, std::make_unique<UIMISC_AlbumStatus>());
  uiCtrl()->Register(UILayer_AlbumStory, std::make_unique<UIMISC_AlbumStory>());
  uiCtrl()->Register(UILayer_Record, std::make_unique<UIMISC_Record>());
  uiCtrl()->Register(UILayer_Tips, std::make_unique<UIMISC_Tips>());
  uiCtrl()->Register(UILayer_Credit, std::make_unique<UIMISC_Credit>());
  // A new layer needs its name in the header and a registration here before Change can be given
  // that name.
  uiCtrl()->Register(UILayer_DataTrans, std::make_unique<UIMISC_DataTrans>());
}

void MISCCtrl::OnStartScene(SceneStartCause) {
  HeaderUICtrl::SetSeqWinText(LTX::MISC_SeqWin());
  HeaderUICtrl::SetVisibilitySeqWin(true);
  HeaderUICtrl::SetVisibilityMenuWin(false);
  HeaderUICtrl::RegisterButtonsUI(uiCtrl());
  // Runs at each scene start, so a layer left open by an earlier visit is not resumed.
  uiCtrl()->Change(UILayer_Default);
}

void MISCCtrl::OnAfterSceneStartTick() {
  if (_dragonModel) _dragonModel->OnUpdate();
}

}  // namespace MISC
