#pragma once
// The busy cursor over the screen while a server request is under way: fades in, spins in scaled time,
// fades out after Close.
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "foundation/SingletoneBehaviour.h"

namespace eng {
class CanvasGroup;
}

class ConnectIndicator : public SingletoneBehaviour<ConnectIndicator> {
  ENG_COMPONENT(ConnectIndicator)

 public:
  static constexpr float kFadeSeconds = 0.5f;

  // Ignored while open.
  static void Open();
  // The routine fades out and hides on its next frame.
  static void Close();
  static bool isOpen();

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;

 private:
  eng::Routine CoUpdate();

  eng::CanvasGroup* _canvasGroup = nullptr;
  eng::GameObject* _root = nullptr;
  eng::Transform* _busyCursorTrans = nullptr;
  bool _open = false;
  float _rotationSpeed = 1.f;
};
