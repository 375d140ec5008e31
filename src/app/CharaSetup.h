#pragma once
// Places a story or event character (a breeder, a person of size M or the lucky character) on a stand
// point from a small description, reusing the character already there when it is of the same kind.
#include <optional>
#include <string>

#include "app/CharaSetupInfo.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng
class SimpleBreederCtrl;
class SpriteCtrl;
class TouchRect;

class CharaSetup {
 public:
  // One stand point's character and its parts, each looked up once and kept until Destroy.
  class Instance {
   public:
    eng::Transform* parentTransform = nullptr;
    eng::Ref<eng::GameObject> go;
    CharaType type = CharaType::None;
    MasterEnum::Person person{};

    SpriteCtrl* spriteCtrl();
    std::optional<std::string> spaName();
    SimpleBreederCtrl* breederCtrl();
    eng::GameObject* shadow();
    eng::GameObject* exclamation();
    eng::SpriteRenderer* exclamRenderer();
    TouchRect* touchRect();
    bool IsActive() const;
    void Destroy();
    std::string ToString();

   private:
    template <class T, class Find>
    T* Cached(std::optional<eng::Ref<T>>& slot, Find&& find);

    std::optional<eng::Ref<SpriteCtrl>> _spriteCtrl;
    std::optional<eng::Ref<SimpleBreederCtrl>> _breederCtrl;
    std::optional<eng::Ref<eng::GameObject>> _shadow;
    std::optional<eng::Ref<eng::GameObject>> _exclamation;
    std::optional<eng::Ref<TouchRect>> _touchRect;
    std::optional<eng::Ref<eng::SpriteRenderer>> _exclamRenderer;
  };

  static bool Setup(const CharaSetupInfo& info, eng::Transform* standPoint, Instance& instance);
  static void Remove(Instance& instance);
  static void SetCharaSPA(SpriteCtrl* ctrl, const std::string& spaName, SpriteAnim::AnimationName anim);
};
