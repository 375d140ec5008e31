#pragma once
// A breeder on screen: the sprite-animated body ("Sprite"), the rod in hand ("Rod") and accessories
// ("Acces"), placed late in every frame on the locators of the body's current frame.
#include <memory>
#include <string>

#include "app/AccessoryCtrl.h"
#include "engine/core/Behaviour.h"
#include "foundation/Sex.h"
#include "foundation/SpriteAnim/AnimationName.h"
#include "savedata/Inventory.h"

class SimpleBreederCtrl : public eng::Behaviour {
  ENG_COMPONENT(SimpleBreederCtrl)

 public:
  // The current breeder with the look of its sex, its equipped rod, Battle_Idle.
  void Initialize();
  void Initialize(const std::string& spaName, const std::shared_ptr<Inventory::Rod>& rod,
                  SpriteAnim::AnimationName anim);
  void ChangeRod(const std::shared_ptr<Inventory::Rod>& rod);
  void ApplyEquipedAccessory(Sex look);
  void SetVisibility(bool visible);
  void Play(SpriteAnim::AnimationName anim);

  SpriteCtrl* spriteCtrl() const { return _spriteCtrl; }
  eng::SpriteRenderer* rodRenderer() const { return _rodRenderer; }
  const AccessoryCtrl* accessory() const { return _accessory.get(); }
  // Puts the rod (when given) and the accessories on the enabled locators of the sprite's current
  // frame; both stay hidden without a frame.
  static void PlaceOnLocators(const SpriteCtrl& sprite, eng::Transform* rod, eng::SpriteRenderer* rodRenderer,
                              AccessoryCtrl& accessory);

 protected:
  void OnCreated() override;
  void LateUpdate() override;

 private:
  SpriteCtrl* _spriteCtrl = nullptr;
  eng::Transform* _rodTransform = nullptr;
  eng::SpriteRenderer* _rodRenderer = nullptr;
  std::unique_ptr<AccessoryCtrl> _accessory;
};
