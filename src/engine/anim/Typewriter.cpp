/*
 * Reveals a text by raising the visible-character limit of the Text component on the same object.
 * ShowText stores the decoded code points and hides the text, Update turns elapsed time into a due
 * count, and Reveal steps up to that count, reporting each code point. The typing_ flag gates
 * Update, so it does nothing before ShowText or after the end.
 */
#include "engine/anim/Typewriter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sys/Utf.h"
#include "engine/ui/Text.h"

namespace eng {

Text* Typewriter::TargetText() {
  return gameObject()->GetComponent<Text>();
}

void Typewriter::ShowText(const std::string& utf8, float delayPerCharacter) {
  codePoints_ = sys::Utf::DecodeUtf8(utf8);
  delay_ = delayPerCharacter;
  elapsed_ = 0.f;
  visible_ = 0;
  typing_ = !codePoints_.empty();
  if (Text* text = TargetText()) {
    text->text(utf8);
    text->maxVisibleCharacters = typing_ ? 0 : -1;
  }
}

void Typewriter::SkipTypewriter() {
  if (!typing_) return;
  visible_ = static_cast<int32_t>(codePoints_.size());
  typing_ = false;
  if (Text* text = TargetText()) text->maxVisibleCharacters = -1;
}

void Typewriter::Update() {
  if (!typing_) return;
  elapsed_ += Time::unscaledDeltaTime();
  const auto total = static_cast<int32_t>(codePoints_.size());
  int32_t due = total;
  if (delay_ > 0.f) {
    const double steps = std::floor(static_cast<double>(elapsed_) / static_cast<double>(delay_));
    // The extra 1 shows the first character without waiting: with a delay of 0.5 and 1.2 seconds
    // elapsed, steps is 2 and due is 3, capped at total.
    due = static_cast<int32_t>(std::min<double>(total, 1.0 + steps));
  }
  Reveal(due);
}

void Typewriter::Reveal(int32_t count) {
  const auto total = static_cast<int32_t>(codePoints_.size());
  while (typing_ && visible_ < count) {
    const char32_t c = codePoints_[static_cast<size_t>(visible_)];
    ++visible_;
    if (Text* text = TargetText()) text->maxVisibleCharacters = visible_ >= total ? -1 : visible_;
    if (visible_ >= total) typing_ = false;
    // The listener may skip or restart the typing; the loop then stops on the new state.
    if (onCharacterVisible) onCharacterVisible(c);
  }
}

}  // namespace eng
