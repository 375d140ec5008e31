#pragma once
// What to place on a stand point: the kind, the person (or a sprite-animation name), the pose,
// shadow, exclamation mark, touch action and horizontal flip.
#include <functional>
#include <string>

#include "app/CharaType.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/SpriteAnim/AnimationName.h"

struct CharaSetupInfo {
  CharaSetupInfo(CharaType type, MasterEnum::Person person, std::string spaName, SpriteAnim::AnimationName animName,
                 bool shadow, bool exclamation, std::function<void()> onTouch, bool flipX)
      : _type(type),
        _person(person),
        _spaName(std::move(spaName)),
        _animName(animName),
        _shadow(shadow),
        _onTouch(std::move(onTouch)),
        _exclamation(exclamation),
        _flipX(flipX) {}

  CharaType _type;
  MasterEnum::Person _person;
  std::string _spaName;
  SpriteAnim::AnimationName _animName;
  bool _shadow;
  std::function<void()> _onTouch;
  bool _exclamation;
  bool _flipX;

  std::string ToString() const;
};
