#pragma once
// Base of the shared pickers that any scene opens over itself: the canvas, its animated mover, the
// result the caller polls until it leaves None, and the back key while the window is shown.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "foundation/BackKeyHandle.h"
#include "foundation/Layout.h"
#include "foundation/SingletoneBehaviour.h"
#include "ui/UIAnimator.h"

template <class T>
class UIPickerWindow : public SingletoneBehaviour<T> {
 public:
  enum class Result : int32_t { None = 0, Decide = 1, Cancel = 2 };

  Result result() const { return _result; }
  bool isShown() const { return _root != nullptr && _root->activeSelf(); }
  virtual bool OnPushBackKey() = 0;

 protected:
  // Finds the canvas (the shown root) and the mover's animator; none when the layout lacks the canvas.
  eng::Transform* BindCanvas() {
    eng::Transform* canvas = Layout::Require(this->transform(), "Canvas");
    if (canvas == nullptr) return nullptr;
    _root = canvas->gameObject();
    _uiAnimator = Layout::Require<UIAnimator>(canvas, "Mover");
    return canvas;
  }
  void OnRemoved() override {
    _backKey.Observe(false);
    SingletoneBehaviour<T>::OnRemoved();
  }

  Result _result = Result::None;
  eng::GameObject* _root = nullptr;
  UIAnimator* _uiAnimator = nullptr;
  BackKeyHandle _backKey{BackKeyObserver::Handler::Bind<&UIPickerWindow::OnPushBackKey>(this),
                         BackKeyObserver::Priority::SceneUIDialog};
};
