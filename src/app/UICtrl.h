#pragma once
// The screen layers of one scene, registered by name; one is current at a time. A change runs as a
// routine on the scene controller while the UICtrl input lock is held: the old layer closes one frame
// later, the new layer's node is shown at the end of the following frame and opens.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "foundation/UILayerName.h"

namespace eng {
class Transform;
}
class SceneCtrl;
class UILayer;

class UICtrl {
 public:
  UICtrl();
  virtual ~UICtrl();

  static constexpr UILayerName LayerDefault{"Default"};

  virtual UILayerName defaultUILayerName() const { return LayerDefault; }

  // Called by the scene controller in its OnSystemReady, before it registers layers.
  void Initialize(SceneCtrl* parentScene, eng::Transform* uiRoot);
  // A name registered once keeps its first layer. The node of that name is looked up under `parent`
  // (the UI root when none); a missing node is a layout miss and leaves the layer unregistered. A layer
  // may stand in several scenes' sets (the header's achievement screen does).
  void Register(UILayerName layerName, std::shared_ptr<UILayer> layer, eng::Transform* parent = nullptr);
  // A name that is not registered is logged and changes nothing: the current layer stays open.
  void Change(UILayerName layerName, bool stayActiveOld = false);
  void ChangeDefault() { Change(LayerDefault, false); }
  bool IsCurrentLayerDefault() const;
  void CloseCurrentLayer();
  eng::Routine CoCloseCurrentLayerWithAnim();
  bool OnPushBackKey();

  UILayer* currentLayer() const { return _currentLayer; }
  UILayer* Get(std::string_view layerName) const;
  SceneCtrl* parentScene() const { return _parentScene; }

 private:
  eng::Routine CoChange(std::string layerName, bool stayActiveOld);

  SceneCtrl* _parentScene = nullptr;
  eng::Transform* _uiRoot = nullptr;
  std::map<std::string, std::shared_ptr<UILayer>, std::less<>> _layerDict;
  UILayer* _currentLayer = nullptr;
};
