#pragma once
// The application's button: press sound, click-down event, back-key binding and the tap-arrow guard.
#include <cstdint>
#include <functional>

#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/ui/Selectable.h"
#include "foundation/BackKeyObserver.h"

class TapArrow;

class UIButton : public eng::Selectable, public eng::IPointerClickHandler, public eng::ISubmitHandler {
  ENG_COMPONENT(UIButton)

 public:
  using ButtonClickedEvent = eng::UIEvent<>;
  enum class SoundType : int32_t { Decide = 0, Cancel = 1, None = 99 };

  ButtonClickedEvent& onClick() { return m_OnClickUp; }
  ButtonClickedEvent& onClickDown() { return m_OnClickDown; }
  SoundType pressSE() const { return _pressSE; }
  void pressSE(SoundType type) { _pressSE = type; }

  // When active and interactable: the press sound, then onClick.
  void Press();
  // When active and interactable: onClickDown.
  void PressDown();

  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerClick(eng::PointerEventData& e) override;
  void OnSubmit() override;

  // Makes a tap arrow under a button; the story presentation installs itself while it exists.
  class TapArrowMaker {
   public:
    virtual TapArrow* InstantiateTapArrow(UIButton* button) = 0;

    static eng::Slot<TapArrowMaker>& slot() {
      static eng::Slot<TapArrowMaker> slot;
      return slot;
    }

   protected:
    ~TapArrowMaker() = default;
  };

  // Puts the tutorial's tap arrow on this button (only while a tap-arrow maker is installed).
  void SetTapArrow();
  void RemoveTapArrow();
  static TapArrow* tapArrow() { return _tapArrow->get(); }
  static UIButton* tapArrowAttachedButton() { return _tapArrowAttachedButton->get(); }

  // While observed the button consumes the back key, pressing itself when it can (without sound).
  void ObserveBackKey(BackKeyObserver::Priority priority);
  void UnobserveBackKey();
  bool OnPushBackKey();

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnRemoved() override;

 private:
  // False when the tap arrow stands on another button; the button under the arrow removes it.
  bool PassTapArrowGuard();
  eng::Routine CoFinishSubmit();
  BackKeyObserver::Handler BackKeyHandler() { return BackKeyObserver::Handler::Bind<&UIButton::OnPushBackKey>(this); }

  ButtonClickedEvent m_OnClickUp;
  ButtonClickedEvent m_OnClickDown;
  SoundType _pressSE = SoundType::Decide;
  bool _ignoreTapArrowGuard = false;

  static inline eng::ProcessStatic<eng::Ref<TapArrow>> _tapArrow{};
  static inline eng::ProcessStatic<eng::Ref<UIButton>> _tapArrowAttachedButton{};
};
