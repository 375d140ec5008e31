#pragma once
// Types the text of a Text node one code point at a time, each after a delay on the unscaled clock.
// The first character shows in the first frame after the start. Every character printed by the
// clock is reported; a skip shows the rest at once without reporting it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {

class Text;

class Typewriter : public Behaviour {
  ENG_COMPONENT(Typewriter)

 public:
  // Replaces the text and starts typing it; a delay of 0 or less prints everything in the next frame.
  void ShowText(const std::string& utf8, float delayPerCharacter);
  // Completes the text at once.
  void SkipTypewriter();
  bool isTyping() const { return typing_; }
  int32_t visibleCharacters() const { return visible_; }

  std::function<void(char32_t)> onCharacterVisible;

 protected:
  void Update() override;

 private:
  Text* TargetText();
  void Reveal(int32_t count);

  std::u32string codePoints_;
  float delay_ = 0.f;
  float elapsed_ = 0.f;
  int32_t visible_ = 0;
  bool typing_ = false;
};

}  // namespace eng
