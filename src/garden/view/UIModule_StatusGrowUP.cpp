/*
 * Animates the growth of a dragon's six statuses and then stores the result. Initialize binds the
 * rows, and CoUpdate computes the final values once, so the numbers shown, the gauges and the
 * saved values agree. One index runs through rows, labels, growth amounts, maxima and race rates,
 * so their order must match. After Next the values go into the dragon and the medal for full
 * statuses is checked.
 */
#include "garden/view/UIModule_StatusGrowUP.h"

#include <functional>
#include <string>

#include "app/AudioManager.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "masterdata/DragonRace.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"
#include "ui/WaitForClickButton.h"

namespace {
constexpr eng::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr eng::Color kRed{1.f, 0.f, 0.f, 1.f};

// Only positive values need a sign added: 5 gives "+5", 0 gives "0" and -3 keeps its own minus.
std::string SignedText(int32_t v) {
  return v > 0 ? "+" + std::to_string(v) : std::to_string(v);
}
}  // namespace

void UIModule_StatusGrowUP::Initialize(eng::Transform* root) {
  if (root == nullptr) return;
  _root = root->gameObject();
  SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(SpriteAtlasID::Common);
  const auto& labels = AppConst::StatusLabelArray();
  for (size_t i = 0; i < _items.size(); ++i) {
    eng::Transform* row = Layout::Require(root, eng::sys::Format("Item{0}", i));
    if (row == nullptr) continue;
    Item& item = _items[i];
    item._root = row->gameObject();
    item._guage = Layout::Require<eng::Image>(row, "Guage");
    item._label = Layout::Require<eng::Text>(row, "Label");
    item._value = Layout::Require<eng::Text>(row, "Value");
    item._growValue = Layout::Require<eng::Text>(row, "GrowValue");
    if (item._guage != nullptr && atlas != nullptr) {
      // Sprite numbers start at 1 and have two digits, so row 0 uses "st_gauge_bar_01".
      item._guage->sprite(atlas->GetSprite(eng::sys::Format("st_gauge_bar_{0:D2}", i + 1)));
    }
    if (item._label != nullptr && i < labels.size()) item._label->text(labels[i]);
  }
  _nextButton = Layout::Require<UIButton>(root, "NextButton");
  if (auto* label = Layout::RequireInChildren<eng::Text>(Layout::Find(root, "NextButton"), "NextButton label")) {
    label->text(LTX::Common_Next());
  }
  _uiAnimator = _root->GetComponent<UIAnimator>();
  if (_uiAnimator != nullptr) _uiAnimator->Initialize();
}

void UIModule_StatusGrowUP::SetActive(bool active) {
  if (_root == nullptr) return;
  _root->SetActive(active);
  if (active && _uiAnimator != nullptr) _uiAnimator->Open();
}

// No growth leaves the text blank, as CoUpdate set it, even for a status already at its maximum.
// Reaching the maximum replaces the amount with a fixed text and no count.
void UIModule_StatusGrowUP::ShowGrowth(Item& item, int32_t grow, bool atMax) {
  eng::Text* text = item._growValue;
  if (text == nullptr || grow == 0) return;
  if (atMax) {
    text->text("MAX!");
    text->color(kGreen);
    return;
  }
  text->color(grow > 0 ? kGreen : kRed);
  eng::Tween::Value(0.f, static_cast<float>(grow), 0.3f, [text](float v) {
    // The cast cuts towards zero, so on the way to 5 a value of 2.7 shows as "+2".
    text->text(SignedText(static_cast<int32_t>(v)));
  }).SetTarget(text);
}

eng::Routine UIModule_StatusGrowUP::CoUpdate(std::array<int32_t, 6> growStatusValues) {
  co_await eng::WaitForEndOfFrame{};
  SetActive(true);
  // Holding the shared pointer keeps this dragon alive through the waits, and the result goes to
  // it even if the current dragon changes meanwhile.
  std::shared_ptr<DragonData> dragon = GameData::current() ? GameData::current()->currentDragon : nullptr;
  // Without a dragon the routine ends here, with the panel already active and no wait for Next.
  if (dragon == nullptr) co_return;
  const DragonData::Statuses base = dragon->GetBaseStatusValues();
  const std::array<int32_t, 6> finals = Utility::CalculateFinalStatusValues(base, growStatusValues);
  const auto& labels = AppConst::StatusLabelArray();
  for (size_t i = 0; i < _items.size(); ++i) {
    Item& item = _items[i];
    const eng::Color color = Utility::GetStatusColorByGrowRate(
        static_cast<StatusElement>(i), dragon->raceData ? dragon->raceData->statusRates()[i] : 0);
    // Gauges and growth texts are cleared for all rows first, so later rows do not show old values
    // while earlier ones animate.
    if (item._guage != nullptr) item._guage->fillAmount(0.f);
    if (item._label != nullptr) {
      if (i < labels.size()) item._label->text(labels[i]);
      item._label->color(color);
    }
    if (item._value != nullptr) {
      item._value->text(std::to_string(finals[i]));
      item._value->color(color);
    }
    if (item._growValue != nullptr) item._growValue->text("");
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::CountDown);
  for (size_t i = 0; i < _items.size(); ++i) {
    Item& item = _items[i];
    const float maximum = static_cast<float>(AppConst::StatusMaxValueArray[i]);
    if (eng::Image* gauge = item._guage) {
      // The share is computed in floats: 50 of a maximum of 200 fills 0.25, where integer division
      // would give 0.
      eng::Tween::To([gauge] { return gauge->fillAmount(); }, [gauge](float v) { gauge->fillAmount(v); },
                     static_cast<float>(finals[i]) / maximum, 0.3f)
          .SetEase(eng::Ease::OutExpo)
          .SetTarget(gauge);
    }
    ShowGrowth(item, growStatusValues[i], finals[i] == AppConst::StatusMaxValueArray[i]);
    // Shorter than the 0.3 second tweens, so each row starts just before the previous one
    // finishes. Six rows keep the counting sound on for about 1.5 seconds.
    co_await eng::WaitForSeconds(0.25f);
  }
  if (AudioManager* audio = AudioManager::instance()) audio->StopSE(MasterEnum::SoundEffect::CountDown);
  co_await WaitForClickButton(_nextButton, WaitForClickButton::Priority::SceneUI);
  // The final totals replace the base values; the growth is already included and must not be added
  // again.
  dragon->SetBaseStatusValues(finals);
  // A single status below its maximum makes this false.
  bool allMax = true;
  for (size_t i = 0; i < finals.size(); ++i) allMax = allMax && finals[i] >= AppConst::StatusMaxValueArray[i];
  // The flag is captured by value, and the named function object stays in the coroutine frame
  // until the medal check has finished.
  const std::function<bool()> everyStatusMax = [allMax] { return allMax; };
  if (const auto game = GameData::current(); game && game->medalData)
    co_await game->medalData->CoCheckAchieve(MasterEnum::Medal::Medal_StatusMax, everyStatusMax);
}
