/*
 * Switches from the farewell to the "Photo" screen, or marks the farewell as already back when the
 * scene, its UI controller or that screen is missing.
 */
#include "garden/ByePhoto.h"

#include "app/SceneCtrl.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "garden/UIGarden_Bye.h"
#include "garden/UIGarden_Photo.h"

namespace Garden {

bool ByePhoto::Open(UILayer& bye) {
  SceneCtrl* scene = UILayer::_parentScene();
  if (scene == nullptr || scene->uiCtrl() == nullptr || scene->uiCtrl()->Get("Photo") == nullptr) {
    UIGarden_Bye::startParam->backFromPhoto = true;
    return false;
  }
  UIGarden_Photo::startParam->fromBye = true;
  bye.ChangeUI("Photo");
  return true;
}

}  // namespace Garden
