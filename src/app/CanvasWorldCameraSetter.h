#pragma once
// Binds its canvas to the UI camera; on screens wider than 16:9 its scaler matches the height.
#include "engine/core/Behaviour.h"

class CanvasWorldCameraSetter : public eng::Behaviour {
  ENG_COMPONENT(CanvasWorldCameraSetter)

 protected:
  void OnCreated() override;
};
