#pragma once
// A handle on a button node: the first UIButton under the root, its first text and its graphics.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace eng {
class GameObject;
class Graphic;
class Text;
}  // namespace eng
class UIButton;

class ButtonProxy {
 public:
  ButtonProxy() = default;
  // With an action, it becomes the button's only click listener; with a text, the label shows it.
  ButtonProxy(eng::GameObject* root, eng::Delegate<void()> onClick = {},
              std::optional<std::string> text = std::nullopt);

  // White when available, else grey 0.5 with full alpha, on the target graphic and every graphic below.
  void SetColor(bool available);
  void SetText(const std::string& text);
  // Changes the root only when its state differs.
  void SetActive(bool active);
  bool IsActive() const;
  void SetInteractive(bool interactive);
  void SetInteractiveWithColor(bool interactive);

  eng::GameObject* root() const { return _root; }
  UIButton* button() const { return _button; }
  eng::Text* text() const { return _text; }

 private:
  eng::GameObject* _root = nullptr;
  UIButton* _button = nullptr;
  eng::Text* _text = nullptr;
  std::vector<eng::Graphic*> _graphics;
};
