/*
 * Paints one frame of the scene. Draw gathers the cameras that render to the screen, clears the
 * area, lets Collect walk the object trees into renderers_, sorts that list and then runs through
 * it once for each camera. DrawSprite and DrawParticles turn world positions into screen ones
 * through the camera and hand them to the painters. The member vectors are refilled on each use
 * and keep their capacity between frames.
 */
#include "frontend/window/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneData.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/window/Painter.h"
#include "frontend/window/SpritePainter.h"

namespace {

// Multiplies channel by channel, alpha included, so white leaves the other colour unchanged.
eng::Color Times(eng::Color a, eng::Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Particles are drawn as a ring of dots moving out from the node while the system lives.
constexpr int kParticleCount = 12;
constexpr float kParticleTravel = 60.f;  // world units (design pixels in every scene) over a particle's life
constexpr float kParticlePixels = 6.f;

}  // namespace

void WorldPainter::Draw() {
  cameras_.clear();
  for (eng::Camera* camera : eng::Camera::allCameras()) {
    // A camera with a target texture does not draw to the screen, so it is left out here.
    if (camera->isActiveAndEnabled() && camera->targetTexture == nullptr) cameras_.push_back(camera);
  }
  // By depth, equal depths in enabling order; an insertion sort, as a stable sort's buffer would be
  // allocated every frame.
  for (size_t i = 1; i < cameras_.size(); ++i) {
    // The strict comparison stops at an equal depth, which keeps equal cameras in their order:
    // depths 1, 0, 0 become 0, 0, 1 with the two zeros unswapped.
    for (size_t k = i; k > 0 && cameras_[k]->depth < cameras_[k - 1]->depth; --k)
      std::swap(cameras_[k], cameras_[k - 1]);
  }
  // The area is cleared just once, so cameras of greater depth draw over the earlier ones and
  // their own background colours go unused.
  painter_.Clear(cameras_.empty() ? eng::Color::black() : cameras_.front()->backgroundColor);
  if (cameras_.empty()) return;
  renderers_.clear();
  if (eng::Engine* engine = eng::Engine::current()) {
    eng::SceneSet& scenes = engine->scenes();
    for (const auto& scene : scenes.loaded()) {
      for (const auto& root : scene->roots) Collect(*root);
    }
    // Walked after the loaded scenes, so on equal layer and order its objects are drawn on top of
    // theirs.
    if (const eng::SceneData* keep = scenes.persistent()) {
      for (const auto& root : keep->roots) Collect(*root);
    }
  }
  // std::sort is not stable, but treeOrder differs for each entry, so no two compare equal and the
  // order is the same every frame.
  std::sort(renderers_.begin(), renderers_.end(), [](const Drawn& a, const Drawn& b) {
    if (a.renderer->sortingLayerID() != b.renderer->sortingLayerID()) {
      return a.renderer->sortingLayerID() < b.renderer->sortingLayerID();
    }
    if (a.renderer->sortingOrder() != b.renderer->sortingOrder()) {
      return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    }
    return a.treeOrder < b.treeOrder;
  });
  for (const eng::Camera* camera : cameras_) {
    for (const Drawn& drawn : renderers_) {
      const eng::Renderer* renderer = drawn.renderer;
      if (!camera->Culls(renderer->gameObject()->layer())) continue;
      // Collect admits just sprite and particle renderers, so whatever is not a sprite here is a
      // particle system.
      if (dynamic_cast<const eng::SpriteRenderer*>(renderer) != nullptr) {
        DrawSprite(*camera, *renderer);
      } else {
        DrawParticles(*camera, *renderer);
      }
    }
  }
}

void WorldPainter::Collect(const eng::GameObject& go) {
  // Returning here also skips the children, so an inactive node hides its whole subtree.
  if (!go.activeSelf()) return;
  for (size_t i = 0; const eng::Component* c = go.GetComponentAt(i); ++i) {
    const auto* renderer = dynamic_cast<const eng::Renderer*>(c);
    if (renderer == nullptr || !renderer->isVisible()) continue;
    if (dynamic_cast<const eng::SpriteRenderer*>(renderer) != nullptr ||
        dynamic_cast<const eng::ParticleSystemRenderer*>(renderer) != nullptr) {
      // The list's size before the push serves as the tree order: a parent gets a lower number
      // than its children, and earlier siblings a lower one than later ones.
      renderers_.push_back({renderer, renderers_.size()});
    }
  }
  const eng::Transform* t = go.transform();
  for (int i = 0; i < t->childCount(); ++i) Collect(*t->GetChild(i)->gameObject());
}

void WorldPainter::DrawSprite(const eng::Camera& camera, const eng::Renderer& renderer) {
  const auto& sr = static_cast<const eng::SpriteRenderer&>(renderer);
  const eng::Sprite* sprite = sr.sprite();
  if (sprite == nullptr) return;
  const eng::Transform* t = sr.gameObject()->transform();
  // The picture's corners through the node's whole transform; a flip mirrors it about its pivot, which
  // stays on the node, and so does a negative scale.
  const float w = sprite->rect.width / sprite->pixelsPerUnit;
  const float h = sprite->rect.height / sprite->pixelsPerUnit;
  // Maps a fraction of the picture (0 to 1 on each axis) to the screen. With w = 2 and a pivot of
  // 0.5, u = 0 gives a local x of -1, or +1 when flipped.
  const auto corner = [&](float u, float v) {
    const eng::Vector3 local{(sr.flipX ? sprite->pivot.x - u : u - sprite->pivot.x) * w,
                             (sr.flipY ? sprite->pivot.y - v : v - sprite->pivot.y) * h, 0.f};
    const eng::Vector3 p = camera.WorldToScreenPoint(t->TransformPoint(local));
    return eng::Vector2{p.x, p.y};
  };
  const eng::Vector2 origin = corner(0, 0);
  const eng::Vector2 across = corner(1, 0) - origin;
  const eng::Vector2 up = corner(0, 1) - origin;
  const eng::Color tint = sr.propertyBlock().GetColor(eng::Shader::PropertyToID("_Color"), eng::Color::white());
  const eng::Color color = Times(sr.color(), tint);
  shape_ = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // The edges count as upright while they lean less than this on the screen. A quarter turn or a
  // slant goes to DrawTurned; a half turn stays upright and comes out below as both flips.
  constexpr float kUpright = 0.01f;
  if (std::fabs(across.y) >= kUpright || std::fabs(up.x) >= kUpright) {
    sprites_.DrawTurned(sprite, origin, across, up, shape_, color);
    return;
  }
  // The signs already combine flips, negative scales and half turns, so a flip on a node with
  // negative x scale cancels out. The rect needs its lower corner and a positive size: origin.x
  // 100 with across.x -40 gives x 60 and width 40.
  const bool flipX = across.x < 0.f;
  const bool flipY = up.y < 0.f;
  const eng::Rect rect{flipX ? origin.x + across.x : origin.x, flipY ? origin.y + up.y : origin.y, std::fabs(across.x),
                       std::fabs(up.y)};
  sprites_.Draw(sprite, rect, shape_, flipX, flipY, color);
}

void WorldPainter::DrawParticles(const eng::Camera& camera, const eng::Renderer& renderer) {
  const auto* system = renderer.gameObject()->GetComponent<eng::ParticleSystem>();
  if (system == nullptr || !system->IsAlive(false)) return;
  const eng::Vector3 at = renderer.gameObject()->transform()->position();
  // The lower limit keeps a zero lifetime from dividing by zero below.
  const float life = std::max(system->startLifetime, 0.01f);
  for (int i = 0; i < kParticleCount; ++i) {
    // Each dot is i/12 of a life ahead of the first, wrapped into 0 to 1. With life 2, time 0.5
    // and i = 6, fmod(0.5 + 1, 2) / 2 gives 0.75, so that dot is 45 units out at a quarter of full
    // opacity.
    const float age = std::fmod(system->time() + life * static_cast<float>(i) / kParticleCount, life) / life;
    const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kParticleCount;
    const eng::Vector3 p = camera.WorldToScreenPoint(
        {at.x + std::cos(angle) * kParticleTravel * age, at.y + std::sin(angle) * kParticleTravel * age, at.z});
    // Half the size is taken off to centre the square on its point; the size is added after the
    // projection, so the camera's zoom does not change it.
    painter_.FillRect({p.x - kParticlePixels / 2.f, p.y - kParticlePixels / 2.f, kParticlePixels, kParticlePixels},
                      {1.f, 1.f, 0.85f, 1.f - age});
  }
}
