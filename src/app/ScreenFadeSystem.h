#pragma once
// Covers and uncovers the whole screen in unscaled time with one of three fade modules, and holds the
// ScreenFadeSystem input lock from the start of a fade-out until the next fade-in starts.
#include <cstdint>
#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "foundation/SingletoneBehaviour.h"

class ScreenFadeSystem : public SingletoneBehaviour<ScreenFadeSystem> {
  ENG_COMPONENT(ScreenFadeSystem)

 public:
  enum class FadeType : int32_t { ColorAlpha = 0, FillImage = 1, Patern = 2 };
  enum class Status : int32_t { FadeIN_Now = 0, FadeIN_Completely = 1, FadeOUT_Now = 2, FadeOUT_Completely = 3 };

  class IFadeModule {
   public:
    virtual ~IFadeModule() = default;
    virtual FadeType fadeType() const = 0;
    virtual void StartIN() = 0;
    virtual void StartOUT() = 0;
    virtual void CompleteIN() = 0;
    virtual void CompleteOUT() = 0;
    virtual void Update(float t, bool fadeIN) = 0;
  };
  class ColorAlphaFade;
  class ImageFade;
  class PaternFade;

  ScreenFadeSystem();
  ~ScreenFadeSystem() override;

  // Once only: builds the modules over "FadeCanvas/RawImage" and "FadeCanvas/Image" and selects FillImage.
  void Initialize();
  // With fadeOUT, a module of another type clears its picture first. Unknown types change nothing.
  void SetFadeType(FadeType type, bool fadeOUT);

  // A duration below 0 is the default fade duration; 0 is at once. Ignored while out or going out.
  static void ColorOUT(eng::Color color, float duration);
  static void ImageOUT(float duration);
  static void PaternOUT(float duration);
  // Ignored while in or coming in; reverses a running fade-out from its start.
  static void IN(float duration);

  // End when the screen is fully out (at once when it is out or going out).
  static eng::Routine CoColorOUT(eng::Color color, float duration);
  static eng::Routine CoImageOUT(float duration);
  static eng::Routine CoPaternOUT(float duration);
  static eng::Routine CoFadeOUT(float duration);
  // Ends when the screen is fully in; a fade-in already running is only waited for.
  static eng::Routine CoFadeIN(float duration);

  // FadeIN_Completely when there is no fade system.
  static Status status();
  IFadeModule* currentFade() const { return _currentFade; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void OUT(float duration);
  void StartIN(float duration);
  void SetDuration(float duration);
  void UpdateStep();
  IFadeModule* Module(FadeType type) const;

  Status _status = Status::FadeIN_Completely;
  float _duration = 0.f;
  float _timer = 0.f;
  bool _intialized = false;
  IFadeModule* _currentFade = nullptr;
  std::unique_ptr<IFadeModule> _colorAlphaFade;
  std::unique_ptr<IFadeModule> _imageFade;
  std::unique_ptr<IFadeModule> _paternFade;
};
