#pragma once
// Paired windows that show two dragons next to each other, one page at a time. The owner builds the
// pages once, puts a window on the "Left" and "Right" nodes of each, and shows a page by hiding the
// others and opening its two windows with the dragons; the windows only fill and animate themselves.
#include <memory>

class DragonData;

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace UI::SideBySide {

class Page;

class Window {
 public:
  virtual ~Window() = default;
  virtual eng::GameObject* rootObj() const = 0;
  virtual void Initialize(eng::Transform* rootTrans, Page* ownerPage) = 0;
  virtual void Open(std::shared_ptr<DragonData> dragonData) = 0;
  virtual void UnsetCursor() = 0;
  void SetActive(bool active);
};

class Page {
 public:
  virtual ~Page() = default;
  // Both windows lose their cursor.
  virtual void UnsetCursor();
  // Shows or hides the page's node.
  void SetActive(bool active);

  eng::GameObject* _root = nullptr;
  std::unique_ptr<Window> _left;
  std::unique_ptr<Window> _right;
};

}  // namespace UI::SideBySide
