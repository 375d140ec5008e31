#pragma once
// One cell of the achievement list: the level, its explanation, its progress (a bar, or the contract
// turns for the fast-clear kind), the reward, the clear mark, the cursor and the tap that selects it.
#include <functional>

#include "ui/UIScrollItemBase.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class UIButton;

namespace Header {

class Achievement;

class UIAchievementItem : public UIScrollItemBase {
 public:
  void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) override;

  void SetActive(bool active);
  bool IsActive() const;
  void Set(const Achievement& entry);
  void SetCursor(bool shown);
  void OnClick(std::function<void(UIAchievementItem*)> action);

 private:
  eng::GameObject* _root = nullptr;
  eng::Text* _levelText = nullptr;
  eng::GameObject* _select = nullptr;
  eng::Text* _explain = nullptr;
  eng::GameObject* _progress = nullptr;
  eng::Text* _progressText = nullptr;
  eng::Image* _progressBar = nullptr;
  eng::Text* _progress2 = nullptr;
  eng::Text* _goldAmount = nullptr;
  eng::GameObject* _clearMark = nullptr;
  UIButton* _button = nullptr;
};

}  // namespace Header
