/*
 * Puts a character under a stand point and reuses its clone as long as the requested type stays
 * the same. Setup destroys a clone of another type, creates or reactivates one, loads the
 * animation data and then applies touch, shadow, exclamation mark and facing. Remove only hides
 * the clone so that a later Setup can take it up again, while Instance::Destroy gives it up and
 * empties the cached lookups. The caller holds the Instance, which carries the state between these
 * calls.
 */
#include "app/CharaSetup.h"

#include "app/SimpleBreederCtrl.h"
#include "app/TouchRect.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sys/Format.h"
#include "foundation/AppPath.h"
#include "foundation/ResourceLoader.h"
#include "foundation/SpriteAnim/SpriteData.h"
#include "foundation/Utility.h"
#include "masterdata/Person.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "savedata/UtilityPlayer.h"
#include "ui/SpriteCtrl.h"

using SpriteAnim::AnimationName;

namespace {
// Null for None or an unlisted value, which makes Setup return false when it has to create a
// clone.
const char* TemplatePath(CharaType type) {
  switch (type) {
    case CharaType::Breeder: return "CharaTemplates/Breeder";
    case CharaType::SizeM: return "CharaTemplates/Chara_M";
    case CharaType::Lucky: return "CharaTemplates/Lucky";
    case CharaType::None: break;
  }
  return nullptr;
}

// Null when there is no current game, no breeder data or no rod equipped.
std::shared_ptr<Inventory::Rod> EquippedRod() {
  std::shared_ptr<GameData> game = GameData::current();
  return game && game->breederData ? game->breederData->equipRod : nullptr;
}

eng::GameObject* Child(eng::GameObject* go, const char* name) {
  eng::Transform* t = go ? go->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}
}  // namespace

// The optional around the reference tells "not looked up yet" from "looked up and absent", so a
// part the template lacks is searched for once and not at each access.
template <class T, class Find>
T* CharaSetup::Instance::Cached(std::optional<eng::Ref<T>>& slot, Find&& find) {
  // Looked up once there is something to look in (a description printed before the character
  // exists must not cache none).
  if (!slot && (go || parentTransform)) slot = eng::Ref<T>(find());
  return slot ? slot->get() : nullptr;
}

SpriteCtrl* CharaSetup::Instance::spriteCtrl() {
  return Cached(_spriteCtrl, [this] { return go ? go->GetComponentInChildren<SpriteCtrl>(true) : nullptr; });
}

std::optional<std::string> CharaSetup::Instance::spaName() {
  SpriteCtrl* ctrl = spriteCtrl();
  return ctrl ? ctrl->GetDataName() : std::nullopt;
}

SimpleBreederCtrl* CharaSetup::Instance::breederCtrl() {
  return Cached(_breederCtrl, [this] { return go ? go->GetComponent<SimpleBreederCtrl>() : nullptr; });
}

eng::GameObject* CharaSetup::Instance::shadow() {
  return Cached(_shadow, [this] { return Child(go.get(), "Shadow"); });
}

eng::GameObject* CharaSetup::Instance::exclamation() {
  return Cached(_exclamation, [this] { return Child(go.get(), "Exclam"); });
}

eng::SpriteRenderer* CharaSetup::Instance::exclamRenderer() {
  return Cached(_exclamRenderer, [this] {
    eng::GameObject* mark = exclamation();
    return mark ? mark->GetComponent<eng::SpriteRenderer>() : nullptr;
  });
}

// The touch area sits on the stand point and not on the clone, so it outlives the clone. That is
// why Destroy and Remove must take the action off it themselves.
TouchRect* CharaSetup::Instance::touchRect() {
  return Cached(_touchRect, [this] {
    return parentTransform ? parentTransform->gameObject()->GetComponent<TouchRect>() : nullptr;
  });
}

bool CharaSetup::Instance::IsActive() const {
  return go && go->activeSelf();
}

void CharaSetup::Instance::Destroy() {
  if (go) eng::Destroy(go.get());
  // Takes all children off the stand point at once, so it is empty for the next clone whenever the
  // destroyed object actually goes.
  if (parentTransform) {
    while (parentTransform->childCount() > 0) parentTransform->GetChild(0)->SetParent(nullptr);
  }
  if (TouchRect* touch = touchRect()) touch->SetAction(nullptr);
  go.reset();
  type = CharaType::None;
  person = MasterEnum::Person{};
  // Back to "not looked up", so the parts of the next clone are searched for anew and none of the
  // old clone's are handed out.
  _spriteCtrl.reset();
  _breederCtrl.reset();
  _shadow.reset();
  _exclamation.reset();
  _touchRect.reset();
  _exclamRenderer.reset();
}

// Text for the log. The flags go through the caching lookups, so printing an existing character
// also fills its slots.
std::string CharaSetup::Instance::ToString() {
  auto found = [](bool v) { return v ? std::string("True") : std::string("False"); };
  const std::optional<std::string> data = spaName();
  return "(" + (parentTransform ? parentTransform->gameObject()->name() : std::string("null")) + ", " +
         (go ? go->name() : std::string("null")) + ", " + CharaTypeText(type) + ", " +
         std::to_string(static_cast<int32_t>(person)) + ", " + found(spriteCtrl() != nullptr) + ", " +
         data.value_or("null") + ", " + found(breederCtrl() != nullptr) + ", " + found(shadow() != nullptr) + ", " +
         found(exclamation() != nullptr) + ", " + found(touchRect() != nullptr) + ")";
}

// Returns false when a clone is needed and the template, the stand point or the cloning fails.
// Missing animation data or an unknown person is only logged, and the rest is still applied.
bool CharaSetup::Setup(const CharaSetupInfo& info, eng::Transform* standPoint, Instance& instance) {
  eng::Log::Info("CharaSetup: " + info.ToString() + ", instance=" + instance.ToString());
  // Only another type needs another template: going from SizeM to Lucky destroys the clone, while
  // another person of type SizeM gets new data on the same one.
  if (instance.go && instance.type != info._type) {
    eng::Log::Info(eng::sys::Format(" - Differenct Type:{0} -> {1}", std::string(CharaTypeText(instance.type)),
                                    std::string(CharaTypeText(info._type))));
    instance.Destroy();
  }
  if (!instance.go) {
    eng::Log::Info(" - Create Instance");
    const char* path = TemplatePath(info._type);
    if (!path || !standPoint) return false;
    auto* tpl = ResourceLoader::Load<eng::GameObject>(path);
    if (!tpl) return false;
    eng::GameObject* clone = eng::Instantiate(tpl, standPoint, false);
    if (!clone) return false;
    instance.go = clone;
    // Set only on creation. A reactivated clone is not moved to another parent, so an instance
    // stays with one stand point while its clone lives.
    instance.parentTransform = standPoint;
    instance.type = info._type;
  } else {
    eng::Log::Info(" - Reactivate Instance");
    instance.go->SetActive(true);
  }

  // Stays null for a character given by animation data name or an unknown person; the shadow then
  // keeps its placement and the mark takes a default height.
  const MasterData::Person* row = nullptr;
  // A person takes precedence: the data name in the request is read only when no person is given.
  if (info._person != MasterEnum::Person{}) {
    row = MasterData::Person::Select(info._person);
    if (!row) {
      eng::Log::Warning("[CharaSetup] No person " + std::to_string(static_cast<int32_t>(info._person)));
    } else if (info._type == CharaType::Breeder) {
      eng::Log::Info(" - Breeder SPA");
      // In the garden the rod is only in the hand of the breeder who is playing.
      const bool withRod =
          info._animName != AnimationName::Garden_Idle || info._person == Utility::GetActivePlayerPerson();
      if (SimpleBreederCtrl* breeder = instance.breederCtrl()) {
        breeder->Initialize(row->SPA(), withRod ? EquippedRod() : nullptr, info._animName);
      }
    } else {
      eng::Log::Info(" - Person SPA");
      SetCharaSPA(instance.spriteCtrl(), row->SPA(), info._animName);
    }
  } else if (info._spaName.empty()) {
    eng::Log::Warning("[CharaSetup] Not specified person or spaName.");
  } else {
    eng::Log::Info(" - Specified SPA");
    SetCharaSPA(instance.spriteCtrl(), info._spaName, info._animName);
  }
  instance.person = info._person;

  if (TouchRect* touch = instance.touchRect()) {
    // Remove disables the touch area, so a reused character needs it enabled again. The action is
    // replaced each time, even by an empty one.
    touch->enabled(true);
    touch->SetAction(info._onTouch);
  }
  if (eng::GameObject* shadow = instance.shadow()) {
    shadow->SetActive(info._shadow);
    if (row) {
      eng::Transform* t = shadow->transform();
      // The table gives x and y only; z keeps the value it had.
      t->localPosition({row->shadowOffsetX(), row->shadowOffsetY(), t->localPosition().z});
      const float s = row->shadowScale();
      t->localScale({s, s, s});
    }
  }
  if (eng::GameObject* mark = instance.exclamation()) {
    mark->SetActive(info._exclamation);
    mark->transform()->localPosition({0.f, row ? row->exclamOffset() : 128.f, 0.f});
  }
  // Mirroring the stand point turns the figure, shadow and mark together. The scale is written on
  // each call, so an earlier flip does not remain.
  standPoint->localScale({info._flipX ? -1.f : 1.f, 1.f, 1.f});
  return true;
}

// Type, person and cached parts are kept on purpose of reuse: Setup finds the hidden clone through
// them and only has to reactivate it.
void CharaSetup::Remove(Instance& instance) {
  if (!instance.go) return;
  if (TouchRect* touch = instance.touchRect()) {
    touch->SetAction(nullptr);
    touch->enabled(false);
  }
  instance.go->SetActive(false);
}

// On missing data the character keeps the animation it had. The data is loaded before the
// controller is checked, so the warning appears even for a character without one.
void CharaSetup::SetCharaSPA(SpriteCtrl* ctrl, const std::string& spaName, AnimationName anim) {
  const std::string path = AppPath::LoadPath_CharaSPA(spaName);
  auto* data = ResourceLoader::Load<SpriteAnim::SpriteData>(path);
  if (!data) {
    eng::Log::Warning("SetupCharacters: SPA Dataが見つかりません => " + path);
    return;
  }
  if (!ctrl) return;
  // The data goes in before Play, so that the animation is started from the new set.
  ctrl->SetData(data);
  ctrl->Play(anim, 1.f);
}
