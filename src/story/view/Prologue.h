#pragma once
// The first launch's scene: marks the game as started, plays the prologue episode, shows the title logo
// in the current language until a touch or a time limit, fades out and goes to the garden. It lives
// across the scene loads of its episode until it destroys itself.
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "foundation/SingletoneBehaviour.h"

namespace eng {
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace Boot {

class Prologue : public SingletoneBehaviour<Prologue> {
  ENG_COMPONENT(Boot::Prologue)

 public:
  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;
  void OnSystemReady() override;

 private:
  eng::Routine CoPrologue();

  std::vector<eng::Sprite*> _localizedLogoSprites;  // by Language: JP, EN
  eng::Image* _bg = nullptr;
  eng::Image* _logo = nullptr;
  // The title as text for the text front end: the logo picture draws it, so the window shows the text
  // transparent.
  eng::Text* _title = nullptr;
  float _waitSecondsOnStart = 1.f;
  float _logoFadeInDuration = 2.5f;
  float _waitSecondsToLogoFadeOut = 5.f;
  float _lastFadeOutDuration = 5.f;
};

}  // namespace Boot
