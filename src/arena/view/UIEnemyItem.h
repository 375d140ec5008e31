#pragma once
// One row of an enemy screen: the match's name, round count, face, complete mark, its reward (first
// clear or normal) in two slots and the selection cursor.
#include <array>
#include <functional>
#include <string>

#include "ui/UIScrollItemBase.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace eng
class UIButton;

namespace Areana {

class UIEnemyItem : public UIScrollItemBase {
 public:
  struct Reward {
    eng::GameObject* _root = nullptr;
    eng::Image* _icon = nullptr;
    eng::Text* _text = nullptr;
    void Set(eng::Sprite* icon, const std::string& text);
    void Hide();
  };

  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetActive(bool active);
  bool IsActive() const;
  void SetCursor(bool shown);
  // The tap's only action.
  void OnClick(std::function<void(UIEnemyItem*)> action);

  UIButton* button() const { return _button; }
  eng::Text* nameText() const { return _nameText; }
  eng::Text* roundText() const { return _roundText; }
  eng::Image* faceIcon() const { return _faceIcon; }
  eng::GameObject* completeIcon() const { return _completeIcon; }
  eng::Text* labelReward() const { return _labelReward; }
  Reward& reward(size_t i) { return _rewards[i]; }

 private:
  eng::GameObject* _root = nullptr;
  UIButton* _button = nullptr;
  eng::Text* _nameText = nullptr;
  eng::Text* _roundText = nullptr;
  eng::Image* _faceIcon = nullptr;
  eng::GameObject* _completeIcon = nullptr;
  eng::Text* _labelReward = nullptr;
  std::array<Reward, 2> _rewards{};
  eng::GameObject* _cursor = nullptr;
};

}  // namespace Areana
