/*
 * Passes show and hide calls to the node of a page or window, and cursor calls to a page's two
 * windows, skipping what is null.
 */
#include "app/SideBySide.h"

#include "engine/core/GameObject.h"

namespace UI::SideBySide {

void Window::SetActive(bool active) {
  if (eng::GameObject* root = rootObj()) root->SetActive(active);
}

void Page::UnsetCursor() {
  if (_left != nullptr) _left->UnsetCursor();
  if (_right != nullptr) _right->UnsetCursor();
}

void Page::SetActive(bool active) {
  if (_root != nullptr) _root->SetActive(active);
}

}  // namespace UI::SideBySide
