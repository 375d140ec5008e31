/*
 * Draws the screen fades in three ways: the alpha of a colour overlay, the fill of an image, or
 * the PostEffectFade pattern. For each, a start call sets the first state, Update takes progress t
 * from 0 to 1, and a complete call settles the end where one is needed.
 */
#include "app/ScreenFadeModules.h"

#include "app/PostEffectFade.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

ScreenFadeSystem::ColorAlphaFade::ColorAlphaFade(eng::RawImage* image) : _image(image) {
  if (_image) _image->enabled(false);
}

void ScreenFadeSystem::ColorAlphaFade::Show(float alpha) {
  if (!_image) return;
  _image->enabled(true);
  // The colour is applied only here, so SetColor has to come before the fade starts; later steps
  // change just the alpha.
  eng::Color c = _color;
  c.a = alpha;
  _image->color(c);
}

void ScreenFadeSystem::ColorAlphaFade::StartIN() {
  Show(1.f);
}
void ScreenFadeSystem::ColorAlphaFade::StartOUT() {
  Show(0.f);
}

void ScreenFadeSystem::ColorAlphaFade::CompleteIN() {
  eng::SetColorAlpha(_image, 0.f);
}

void ScreenFadeSystem::ColorAlphaFade::CompleteOUT() {
  eng::SetColorAlpha(_image, 1.f);
}

void ScreenFadeSystem::ColorAlphaFade::Update(float t, bool fadeIN) {
  eng::SetColorAlpha(_image, fadeIN ? 1.f - t : t);
}

ScreenFadeSystem::ImageFade::ImageFade(eng::Image* image) : _image(image) {
  if (!_image) return;
  _image->type = eng::Image::Type::Filled;
  _image->fillMethod = eng::Image::FillMethod::Horizontal;
  _image->fillOrigin = static_cast<int32_t>(eng::Image::OriginHorizontal::Left);
  _image->fillAmount(0.f);
}

void ScreenFadeSystem::ImageFade::StartIN() {
  if (!_image) return;
  _image->fillOrigin = static_cast<int32_t>(eng::Image::OriginHorizontal::Left);
  _image->fillAmount(1.f);
}

void ScreenFadeSystem::ImageFade::StartOUT() {
  if (!_image) return;
  // Out grows from the right edge and in shrinks towards the left edge, so the wipe travels
  // leftwards both times.
  _image->fillOrigin = static_cast<int32_t>(eng::Image::OriginHorizontal::Right);
  _image->fillAmount(0.f);
}

void ScreenFadeSystem::ImageFade::Update(float t, bool fadeIN) {
  if (_image) _image->fillAmount(fadeIN ? 1.f - t : t);
}

void ScreenFadeSystem::PaternFade::StartIN() {
  if (auto* fade = PostEffectFade::instance()) fade->StartFadeIN(eng::Color::white());
}

void ScreenFadeSystem::PaternFade::StartOUT() {
  if (auto* fade = PostEffectFade::instance()) fade->StartFadeOUT(eng::Color::white());
}

void ScreenFadeSystem::PaternFade::CompleteIN() {
  if (auto* fade = PostEffectFade::instance()) fade->SetEnable(false);
}

void ScreenFadeSystem::PaternFade::Update(float t, bool /*fadeIN*/) {
  // The rate rises from 0 to 1 in both directions, as StartFadeIN or StartFadeOUT has already set
  // which way it runs.
  if (auto* fade = PostEffectFade::instance()) fade->SetFadeRate(t);
}
