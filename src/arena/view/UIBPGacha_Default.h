#pragma once
// The battle-point lottery's screen: pays the draws, drops one box per prize (each after its own
// random delay, the first landing with a sound), opens them, shows the item-got window for each
// contract item and waits for Next. The back key does nothing until Next is shown.
#include <array>
#include <cstdint>

#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Person.h"
#include "ui/ButtonProxy.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
namespace MasterData {
class Item;
}
class UIButton;

namespace BPGacha {

class UIBPGacha_Default : public UILayer {
 public:
  static constexpr int32_t TreasureNum = 10;
  static constexpr MasterEnum::Person Speaker = MasterEnum::Person::Person_038;

  class UIItem {
   public:
    void Initialize(UIBPGacha_Default* owner, eng::Transform* root);
    void BeginFall();
    void Open(const MasterData::Item* item, int32_t count);
    void SetCursor(bool shown);
    void SetActive(bool active);
    bool IsActive() const;
    bool hasFallen() const { return _hasFallen; }
    bool hasOpened() const { return _hasOpened; }

   private:
    eng::Routine CoFall();
    eng::Routine CoOpen(const MasterData::Item* item, int32_t count);
    void OnClick();

    UIBPGacha_Default* _owner = nullptr;
    eng::GameObject* _root = nullptr;
    eng::Transform* _shadowTrans = nullptr;
    eng::Transform* _boxTrans = nullptr;
    eng::GameObject* _subRootObj = nullptr;
    eng::CanvasGroup* _canvasGroup = nullptr;
    eng::Text* _numText = nullptr;
    eng::Image* _iconImage = nullptr;
    UIButton* _button = nullptr;
    eng::GameObject* _cursorIamge = nullptr;
    const MasterData::Item* _item = nullptr;
    bool _hasFallen = false;
    bool _hasOpened = false;
  };

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override { return true; }

  void DisableAllItemsCursor();
  const UIItem& item(size_t i) const { return _uiItems[i]; }

 private:
  friend class UIItem;
  eng::Routine CoUpdate();
  static void BackToArena();

  std::array<UIItem, TreasureNum> _uiItems{};
  ButtonProxy _yesButton;
  bool _boxLandingSEPlayed = false;
};

}  // namespace BPGacha
