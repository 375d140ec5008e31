#pragma once
// The menu scene's controller: it owns the dragon model the album shows and the menu's layers, and each
// start returns to the menu's first page.
#include <memory>

#include "app/DragonModel.h"
#include "app/SceneCtrl.h"
#include "engine/core/ComponentType.h"
#include "foundation/UILayerName.h"

namespace MISC {

class MISCCtrl : public SceneCtrl {
  ENG_COMPONENT(MISC::MISCCtrl)

 public:
  static constexpr UILayerName UILayer_Default{"Default"};
  static constexpr UILayerName UILayer_AlbumTop{"AlbumTop"};
  static constexpr UILayerName UILayer_AlbumView{"AlbumView"};
  static constexpr UILayerName UILayer_AlbumStatus{"AlbumStatus"};
  static constexpr UILayerName UILayer_AlbumStory{"AlbumStory"};
  static constexpr UILayerName UILayer_Record{"Record"};
  static constexpr UILayerName UILayer_Tips{"Tips"};
  static constexpr UILayerName UILayer_Credit{"Credit"};
  static constexpr UILayerName UILayer_DataTrans{"DataTrans"};

  SceneName sceneName() const override { return SceneName::MISC; }
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnAfterSceneStartTick() override;

  DragonModel* dragonModel() const { return _dragonModel.get(); }

 private:
  std::unique_ptr<DragonModel> _dragonModel;
};

}  // namespace MISC
