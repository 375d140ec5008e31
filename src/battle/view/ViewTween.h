#pragma once
// The fades, slides and scales of the battle's views, each a tween targeted at the object it moves
// (so killing the object's tweens stops it), on the game clock.
#include "engine/anim/Tween.h"
#include "engine/math/Vector3.h"

namespace eng {
class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace Battle::ViewTween {

eng::Tween Fade(eng::Graphic* graphic, float alpha, float duration);
eng::Tween Fade(eng::SpriteRenderer* renderer, float alpha, float duration);
eng::Tween Fade(eng::CanvasGroup* group, float alpha, float duration);
eng::Tween MoveX(eng::Transform* node, float x, float duration);
eng::Tween MoveY(eng::Transform* node, float y, float duration);
eng::Tween Scale(eng::Transform* node, eng::Vector3 scale, float duration);
// The graphic's colour: white with this alpha.
void SetWhite(eng::Graphic* graphic, float alpha);
// An icon coming up: shown, its animations stopped, white fading in from 0 over `fadeIn` seconds
// while its scale punches by 0.4 and settles over 0.5 s.
void IconAppear(eng::Image* image, float fadeIn);
// An icon about to go: its animations stopped, white fading to 0 and back every 0.4 s for ever.
eng::Tween IconBlink(eng::Graphic* graphic);

}  // namespace Battle::ViewTween
