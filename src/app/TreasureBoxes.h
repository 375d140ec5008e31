#pragma once
// The ten treasure boxes of the lottery scenes (the battle-point and the treasure lottery): each falls
// after its own random delay, lands with an effect (the first to land with the sound), opens on its
// prize and, once open, can be clicked to show its cursor and tell about its prize.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace eng
class UIButton;
class UILayer;

class TreasureBoxes {
 public:
  static constexpr int32_t TreasureNum = 10;

  class Box {
   public:
    void Initialize(TreasureBoxes* owner, eng::Transform* root);
    void BeginFall();
    // Shows the prize's icon and count; a click on the open box runs onSelect.
    void Open(eng::Sprite* icon, std::string count, std::function<void()> onSelect);
    // A prize that names no item: the box opens on nothing.
    void OpenEmpty();
    void SetCursor(bool shown);
    void SetActive(bool active);
    bool IsActive() const;
    bool hasFallen() const { return _hasFallen; }
    bool hasOpened() const { return _hasOpened; }
    std::string countText() const;

   private:
    eng::Routine CoFall();
    eng::Routine CoOpen(eng::Sprite* icon, std::string count, bool empty);
    void OnClick();

    TreasureBoxes* _owner = nullptr;
    eng::GameObject* _root = nullptr;
    eng::Transform* _shadowTrans = nullptr;
    eng::Transform* _boxTrans = nullptr;
    eng::GameObject* _subRootObj = nullptr;
    eng::CanvasGroup* _canvasGroup = nullptr;
    eng::Text* _numText = nullptr;
    eng::Image* _iconImage = nullptr;
    UIButton* _button = nullptr;
    eng::GameObject* _cursorIamge = nullptr;
    std::function<void()> _onSelect;
    bool _hasFallen = false;
    bool _hasOpened = false;
  };

  // The boxes "Item0" to "Item9" below the node, all hidden; their routines run on the runner.
  void Initialize(UILayer* runner, eng::Transform* items);
  // A new draw: every box hidden, the landing sound not yet played.
  void Reset();
  // Boxes 0 to count - 1 fall.
  void BeginFall(int32_t count);
  // Every box hidden or landed (opened).
  bool AllFallen() const;
  bool AllOpened() const;
  void DisableAllItemsCursor();
  Box& box(size_t i) { return _uiItems[i]; }
  const Box& box(size_t i) const { return _uiItems[i]; }

 private:
  friend class Box;
  UILayer* _runner = nullptr;
  std::array<Box, TreasureNum> _uiItems{};
  bool _boxLandingSEPlayed = false;
};
