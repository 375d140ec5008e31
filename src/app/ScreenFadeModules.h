#pragma once
// The three fade modules of the screen fade system.
#include "app/ScreenFadeSystem.h"
#include "engine/math/Color.h"

namespace eng {
class Image;
class RawImage;
}  // namespace eng

// A colour overlay whose alpha goes from 0 to 1 (out) and back (in).
class ScreenFadeSystem::ColorAlphaFade : public ScreenFadeSystem::IFadeModule {
 public:
  explicit ColorAlphaFade(eng::RawImage* image);
  void SetColor(eng::Color color) { _color = color; }
  FadeType fadeType() const override { return FadeType::ColorAlpha; }
  void StartIN() override;
  void StartOUT() override;
  void CompleteIN() override;
  void CompleteOUT() override;
  void Update(float t, bool fadeIN) override;

 private:
  void Show(float alpha);
  eng::RawImage* _image;
  eng::Color _color = eng::Color::black();
};

// A full-screen image filled horizontally: it wipes in from the right and out to the left.
class ScreenFadeSystem::ImageFade : public ScreenFadeSystem::IFadeModule {
 public:
  explicit ImageFade(eng::Image* image);
  FadeType fadeType() const override { return FadeType::FillImage; }
  void StartIN() override;
  void StartOUT() override;
  void CompleteIN() override {}
  void CompleteOUT() override {}
  void Update(float t, bool fadeIN) override;

 private:
  eng::Image* _image;
};

// The pattern drawn by the camera post-process.
class ScreenFadeSystem::PaternFade : public ScreenFadeSystem::IFadeModule {
 public:
  FadeType fadeType() const override { return FadeType::Patern; }
  void StartIN() override;
  void StartOUT() override;
  void CompleteIN() override;
  void CompleteOUT() override {}
  void Update(float t, bool fadeIN) override;
};
