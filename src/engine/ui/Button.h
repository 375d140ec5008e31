/*
 * Declares a selectable widget that turns pointer clicks and submits into one onClick event
 * without arguments.
 */
#pragma once
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENG_COMPONENT(Button)

 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;
};

}  // namespace eng
