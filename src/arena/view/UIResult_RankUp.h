#pragma once
// The rank-up screen: the dragon's new rank celebrated with its effects and sounds, the rank medals the
// result marked, and the food limits when the new arena rank lets the dragon eat more.
#include <cstdint>
#include <vector>

#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "foundation/FoodConsumeLimit.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class UIAnimator;

namespace Result {

class UIResult_RankUp : public UILayer {
 public:
  class FoodLimitDialog {
   public:
    struct Item {
      eng::Text* _label = nullptr;
      eng::Text* _prev = nullptr;
      eng::Text* _now = nullptr;
      void Set(int32_t prev, int32_t now);
    };

    void Initialize(eng::GameObject* layerRoot);
    void SetActive(bool active);
    eng::Routine CoOpen(int32_t rank, Garden::FoodConsumeLimit prevLimit, Garden::FoodConsumeLimit nowLimit);

    eng::GameObject* root() const { return _root; }

   private:
    eng::GameObject* _root = nullptr;
    UIAnimator* _uiAnimator = nullptr;
    eng::Text* _text = nullptr;
    ButtonProxy _button;
    std::vector<Item> _items;
    eng::GameObject* _blackPlane = nullptr;
  };

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override { _foodLimitDialog.Initialize(root); }
  void OnOpen() override { StartCoroutine(CoOpen()); }
  bool OnPushBackKey() override { return true; }

  const FoodLimitDialog& foodLimitDialog() const { return _foodLimitDialog; }

 private:
  eng::Routine CoOpen();

  FoodLimitDialog _foodLimitDialog;
};

}  // namespace Result
