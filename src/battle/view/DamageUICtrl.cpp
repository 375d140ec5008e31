/*
 * Builds a number out of digit sprites. Setup creates the child renderers and a table of centred
 * positions once; Appear fills the renderers from the right and starts the tweens. The parent node
 * carries the rise and the scale while the renderers carry the fade, so each Appear has to stop
 * and reset both levels before it starts again.
 */
#include "battle/view/DamageUICtrl.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/SpriteManager.h"
#include "battle/view/ViewTween.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/VarietyParam.h"

namespace Battle {
namespace {
constexpr float kRiseY = 100.f;
constexpr float kPopSeconds = 0.3f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.1f;
// The numbers are read over the fight: in front of the dragons, the screen flash and the hit effects.
constexpr const char* kNumberSortingLayer = "Effect";
constexpr int32_t kNumberSortingOrder = 20;
}  // namespace

// The first index is the colour row, red then green, and the second is the digit. The names count
// from 01, so digit 7 in red is "font_0108" and digit 9 is "font_0110".
const std::array<std::array<const char*, 10>, 2> DamageUICtrl::NumberSpriteNames = {{
    {"font_0101", "font_0102", "font_0103", "font_0104", "font_0105", "font_0106", "font_0107", "font_0108",
     "font_0109", "font_0110"},
    {"font_0201", "font_0202", "font_0203", "font_0204", "font_0205", "font_0206", "font_0207", "font_0208",
     "font_0209", "font_0210"},
}};

// Runs from Start or from the first Appear, whichever comes first. The guard keeps a second call
// from creating more renderers and from recording a node already in motion as the rest position.
void DamageUICtrl::Setup() {
  if (_setupDone) return;
  _setupDone = true;
  _initialLocalPos = transform()->localPosition();
  _initialLocalScale = transform()->localScale();
  for (size_t row = 0; row < 2; ++row) {
    for (size_t d = 0; d < 10; ++d) {
      _numberSprites[row][d] = SpriteManager::GetSprite(SpriteAtlasID::Numbers, NumberSpriteNames[row][d]);
    }
  }
  _hyphenSprite = SpriteManager::GetSprite(SpriteAtlasID::Numbers, HyphenSpriteName);
  for (size_t i = 0; i < _renderers.size(); ++i) {
    eng::GameObject* go = eng::GameObject::Create("sprite" + std::to_string(i), transform());
    _renderers[i] = go->AddComponent<eng::SpriteRenderer>();
    _renderers[i]->sortingLayerName(kNumberSortingLayer);
    _renderers[i]->sortingOrder(kNumberSortingOrder);
  }
  // For n characters the last n renderers are used, centred on the node.
  for (int32_t n = 1; n <= MaxChara; ++n) {
    for (int32_t k = 0; k < n; ++k) {
      // For n = 3 the slots 4, 5 and 6 get x = -84, -28 and 28.
      _initialLocalPositions[static_cast<size_t>(n - 1)][static_cast<size_t>(MaxChara - n + k)] = {
          SpriteWidth * static_cast<float>(k) - SpriteWidth / 2.f * static_cast<float>(n), 0.f, 0.f};
    }
  }
  SetVisibility(false);
}

void DamageUICtrl::SetVisibility(bool visible) {
  for (eng::SpriteRenderer* r : _renderers) {
    if (r != nullptr) r->gameObject()->SetActive(visible);
  }
}

std::string DamageUICtrl::shownText() const {
  return _shown;
}

void DamageUICtrl::Appear(int32_t value, bool heal, int32_t hitCount) {
  Setup();
  // A shorter number uses fewer renderers than the last one, so all are hidden first; otherwise
  // old leading characters would stay on.
  SetVisibility(false);
  // Widened first: the magnitude of the smallest 32-bit value does not fit 32 bits.
  const auto v = static_cast<int32_t>(std::min<int64_t>(std::llabs(static_cast<int64_t>(value)), DisplayableDamage));
  const size_t row = heal ? GreenNumberIndex : RedNumberIndex;
  std::string digits = std::to_string(v);
  int32_t slot = MaxChara;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    // Slots are filled from the last one down. Damage of 250 puts its digits in slots 4 to 6 and
    // the hyphen in slot 3, so n becomes 4. The cap at six digits leaves room for the hyphen,
    // which then takes slot 0.
    eng::SpriteRenderer* r = _renderers[static_cast<size_t>(--slot)];
    r->sprite(_numberSprites[row][static_cast<size_t>(*it - '0')]);
    r->gameObject()->SetActive(true);
  }
  if (!heal) {
    eng::SpriteRenderer* r = _renderers[static_cast<size_t>(--slot)];
    r->sprite(_hyphenSprite);
    r->gameObject()->SetActive(true);
    digits.insert(digits.begin(), '-');
  }
  _shown = digits;
  const int32_t n = MaxChara - slot;

  // The old fades must stop before the same renderers are used again, and the node goes back to
  // its rest position and scale so that repeated numbers do not drift or grow.
  _sequence.Kill();
  eng::Transform* node = transform();
  eng::Tween::KillTarget(node);
  node->localPosition(_initialLocalPos);
  ViewTween::MoveY(node, kRiseY, kPopSeconds).SetEase(eng::Ease::OutElastic);
  node->localScale(_initialLocalScale);
  const auto& scales = VarietyParam::instance().DamageUIScaleArray;
  // Hit counts past the end use the last scale: with three entries, a count of 5 takes index 2.
  // The empty case is split off because the clamp's upper bound would be -1, below its lower
  // bound.
  const float s =
      scales.empty()
          ? 1.f
          : scales[static_cast<size_t>(std::clamp<int32_t>(hitCount, 0, static_cast<int32_t>(scales.size()) - 1))];
  ViewTween::Scale(node, {s, s, s}, kPopSeconds).SetEase(eng::Ease::OutElastic);

  eng::Sequence seq = eng::Sequence::Create();
  for (int32_t i = slot; i < MaxChara; ++i) {
    eng::SpriteRenderer* r = _renderers[static_cast<size_t>(i)];
    // The row is chosen by the number of characters and the column by the slot, matching how Setup
    // filled the table. Alpha starts at 0 for the fade-in.
    r->transform()->localPosition(_initialLocalPositions[static_cast<size_t>(n - 1)][static_cast<size_t>(i)]);
    r->color({1.f, 1.f, 1.f, 0.f});
    eng::Sequence one = eng::Sequence::Create();
    one.Append(ViewTween::Fade(r, 1.f, kFadeInSeconds))
        .AppendInterval(VarietyParam::instance().DamageUIDisplayTime)
        .Append(ViewTween::Fade(r, 0.f, kFadeOutSeconds));
    // Inserting each character's sequence at time 0 makes them fade together instead of one after
    // another.
    seq.Insert(0.f, one);
  }
  seq.SetTarget(this);
  _sequence = seq;
}

}  // namespace Battle
