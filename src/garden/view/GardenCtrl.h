#pragma once
// The garden scene's controller: its layers, which one opens at each start, the characters placed in
// the garden and the turn-add animation.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/SceneCtrl.h"
#include "engine/anim/Tween.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "foundation/UILayerName.h"
#include "garden/GardenStartParam.h"

namespace eng {
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace eng
class SimpleBreederCtrl;
class TouchRect;

namespace Garden {

class GardenCtrl : public SceneCtrl {
  ENG_COMPONENT(Garden::GardenCtrl)

 public:
  using StartParam = GardenCtrlStartParam;

  static constexpr UILayerName LayerDefault{"Default"};
  static constexpr UILayerName LayerContract{"Contract"};
  static constexpr UILayerName LayerContractMain{"ContractMain"};
  static constexpr UILayerName LayerContractNameInput{"ContractNameInput"};
  static constexpr UILayerName LayerStatus{"Status"};
  static constexpr UILayerName LayerBye{"Bye"};
  static constexpr UILayerName LayerBreeder{"Breeder"};
  static constexpr UILayerName LayerInventory{"Inventory"};
  static constexpr UILayerName LayerUseItemFood{"UseItemFood"};
  static constexpr UILayerName LayerUseItemAbility{"UseItemAbility"};
  static constexpr UILayerName LayerUseItemSpecial{"UseItemSpecial"};
  static constexpr UILayerName LayerDiff{"Diff"};
  static constexpr UILayerName LayerShop{"Shop"};
  static constexpr UILayerName LayerEquip{"Equip"};
  static constexpr UILayerName LayerPhoto{"Photo"};

  SceneName sceneName() const override { return SceneName::Garden; }
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnEndScene() override;

  void SetupRegularCharacters(bool waitBreederTouchable);
  void SetLuckiesOrBlackies(bool isDragonStayGarden);
  void SetBlackies();
  void UnsetLuckiesAndBlackies();
  // Called when the equipment screen closes and after the shop equips a bought rod.
  void SetupBreederRod();
  void SetupBreederAccessory();
  // Called when the item screen closes after a contract item was placed.
  void UpdatePutContractItem() { PlaceContractItems(); }
  void SetSignboard(SceneStartCause startCause);
  void SetTimeTreasureBox(SceneStartCause startCause);
  eng::Routine CoTapTimeTreasureBox();
  // Divo's daily points, once per calendar day of the game clock, while the daily battle event is open.
  eng::Routine CoDivoTappedReaction(bool giveDP);
  eng::Routine CoLuckyEvent(int32_t position, std::shared_ptr<EventData::LuckyEvent> luckyEvent);
  eng::Routine CoTurnAddAnimation(int32_t addTurn, float pos_x, float pos_y, float pos_z);

  eng::Transform* dragonContractStayPos() const { return _dragonContractStayPos; }
  eng::Transform* objectsRoot() const { return _objectsRoot; }
  eng::Transform* timeTreasureBoxRoot() const { return _timeTreasureBoxRoot; }
  SimpleBreederCtrl* standBreeder() const { return _standBreeder; }

 private:
  void OnStartScene_WhenContracted();
  // A contract item placed at each numbered locator, kept while its sprite stays the same.
  void PlaceContractItems();
  eng::Routine CoSwitchBreeder();
  TouchRect* BoxTouch() const;
  TouchRect* SignboardTouch();

  eng::Transform* _dragonContractStayPos = nullptr;
  eng::Transform* _objectsRoot = nullptr;
  SimpleBreederCtrl* _standBreeder = nullptr;
  std::vector<eng::Transform*> contractItemLocators;
  std::vector<CharaSetup::Instance> placedContractInstances;
  eng::GameObject* signBordObj = nullptr;
  eng::Transform* _timeTreasureBoxRoot = nullptr;
  eng::ParticleSystem* timeTreasureBoxEffect = nullptr;
  eng::GameObject* turnAddRoot = nullptr;
  eng::Transform* turnAddPosRoot = nullptr;
  eng::Text* turnAddText = nullptr;
  eng::Image* turnAddImage = nullptr;
  eng::Sequence _turnAddSequence;
};

}  // namespace Garden
