/*
 * Fills a character's animation slots from a JSON document and answers lookups by slot. Read walks
 * the slot names in enum order and hands each object it finds to a Reader, which builds the
 * animation frame by frame and resolves sprite references through the atlas loader. Trouble takes
 * one of two ways. A field of the wrong form throws Malformed, which Read turns into an error text
 * and false; an animation that cannot play, an unknown locator or a missing sprite is only logged
 * and left out. The field helpers ahead of the Reader supply a default for an absent key.
 */
#include "foundation/SpriteAnim/SpriteData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"

namespace SpriteAnim {
namespace {

// The order must match AnimationName, because the enum value is the index: entry 13 is
// "_anim_Garden_Idle" and Garden_Idle is 13. A list that is too short still compiles and ends in
// null pointers, so a new slot needs its name added here too.
constexpr std::array<const char*, SpriteData::kSlotCount> kSlotNames = {
    "_anim_Battle_Idle",        "_anim_Battle_LAttack",     "_anim_Battle_HAttack",
    "_anim_Battle_Special",     "_anim_Battle_SpecialLoop", "_anim_Battle_SpecialMySelf",
    "_anim_Battle_SpecialBuff", "_anim_Battle_Appear",      "_anim_Battle_Dead",
    "_anim_Battle_Win",         "_anim_Battle_Damage",      "_anim_Battle_DyingDamage",
    "_anim_Battle_Guard",       "_anim_Garden_Idle",        "_anim_Garden_Yawn",
    "_anim_Garden_Sleep",       "_anim_Garden_Delight",     "_anim_ADV_Fly"};

// Throws with a message naming the field: the asset is refused as a whole (a malformed document).
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The range is tested on the 64-bit value, before narrowing, so 3000000000 throws instead of
// wrapping. A number written as 1.0 throws too, since the test looks at the stored type, and so
// does an explicit null, which is not the same as an absent key.
int32_t Int(const nlohmann::json& o, const char* key, int32_t fallback, const std::string& where) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
    throw Malformed(where + ": \"" + key + "\" must be a 32-bit integer");
  }
  return static_cast<int32_t>(it->get<int64_t>());
}

float Float(const nlohmann::json& o, const char* key, const std::string& where) {
  auto it = o.find(key);
  if (it == o.end()) return 0.f;
  if (!it->is_number()) throw Malformed(where + ": \"" + key + "\" must be a number");
  return it->get<float>();
}

bool Bool(const nlohmann::json& o, const char* key, const std::string& where) {
  auto it = o.find(key);
  if (it == o.end()) return false;
  if (!it->is_boolean()) throw Malformed(where + ": \"" + key + "\" must be true or false");
  return it->get<bool>();
}

eng::Vector2 Vec2(const nlohmann::json& o, const char* key, const std::string& where) {
  auto it = o.find(key);
  if (it == o.end()) return {};
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    throw Malformed(where + ": \"" + key + "\" must be [x, y]");
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Returns a reference into the document or to the shared empty list, so the result must not be
// used after the document is gone. The limit is inclusive: with 1024, a list of 1024 passes and
// one of 1025 throws before any element is read.
const nlohmann::json& List(const nlohmann::json& o, const char* key, size_t limit, const std::string& where) {
  static const nlohmann::json empty = nlohmann::json::array();
  auto it = o.find(key);
  if (it == o.end()) return empty;
  if (!it->is_array()) throw Malformed(where + ": \"" + key + "\" must be a list");
  if (it->size() > limit) throw Malformed(where + ": \"" + key + "\" holds more than " + std::to_string(limit));
  return *it;
}

class Reader {
 public:
  explicit Reader(const std::string& asset) : asset_(asset) {}

  // None (with a warning) for an animation that cannot play.
  std::unique_ptr<SpriteData::Animation> ReadAnimation(const nlohmann::json& j, AnimationName name) {
    // The name is used as an index unchecked, so MaxNum must not be passed; Read passes only 0 to
    // 17.
    const std::string where = std::string(kSlotNames[static_cast<size_t>(name)]);
    if (!j.is_object()) throw Malformed(where + " must be an object");
    auto anim = std::make_unique<SpriteData::Animation>();
    anim->animationName = name;
    anim->_loopCount = Int(j, "_loopCount", 0, where);
    anim->_loopRestartFrame = Int(j, "_loopRestartFrame", 0, where);
    anim->_frameRate = Int(j, "_frameRate", 15, where);
    const int32_t wrap = Int(j, "_wrapMode", 0, where);
    if (wrap < 0 || wrap > 2) throw Malformed(where + ": \"_wrapMode\" must be 0, 1 or 2");
    anim->_wrapMode = static_cast<SpriteData::WrapMode>(wrap);
    const nlohmann::json& frames = List(j, "_frames", SpriteData::kMaxFrames, where);
    for (size_t i = 0; i < frames.size(); ++i) {
      anim->_frames.push_back(ReadFrame(frames[i], where + " frame " + std::to_string(i)));
    }
    // These checks come after every field has been read, so a malformed field still throws even in
    // an animation that would be left out anyway. The null from Refuse leaves the slot looking
    // like one the document does not have.
    if (anim->_frames.empty()) return Refuse(where, "has no frames");
    if (anim->_frameRate <= 0) return Refuse(where, "has a frame rate of 0 or less");
    for (const SpriteData::Frame& f : anim->_frames) {
      // A hold count of 0 is accepted; one negative count drops the whole animation, not just its
      // frame.
      if (f._holdFrames < 0) return Refuse(where, "has a negative hold count");
    }
    return anim;
  }

 private:
  std::unique_ptr<SpriteData::Animation> Refuse(const std::string& where, const char* why) {
    eng::Log::Warning("Sprite animation left out, " + asset_ + " " + where + ": " + why);
    return nullptr;
  }

  SpriteData::Frame ReadFrame(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) throw Malformed(where + " must be an object");
    SpriteData::Frame f;
    f._holdFrames = Int(j, "_holdFrames", 0, where);
    f._flags = static_cast<SpriteData::FrameFlag>(Int(j, "_flags", 0, where));
    const int32_t anchor = Int(j, "_anchorPos", 0, where);
    if (anchor < 0 || anchor > 1) throw Malformed(where + ": \"_anchorPos\" must be 0 or 1");
    f._anchorPos = static_cast<SpriteData::AnchorPos>(anchor);
    f._offset = Vec2(j, "_offset", where);
    // An absent key and an explicit null both leave the frame without a sprite and without a
    // warning.
    if (auto s = j.find("_sprite"); s != j.end() && !s->is_null()) {
      if (!s->is_string()) throw Malformed(where + ": \"_sprite\" must be \"atlasPath#name\"");
      f._sprite = FindSprite(s->get<std::string>(), where);
    }
    const nlohmann::json& locators = List(j, "_locators", SpriteData::kMaxLocators, where);
    for (size_t i = 0; i < locators.size(); ++i) {
      const nlohmann::json& l = locators[i];
      const std::string at = where + " locator " + std::to_string(i);
      if (!l.is_object()) throw Malformed(at + " must be an object");
      const int32_t id = Int(l, "_locatorID", 0, at);
      // The id is checked before the cast to LocatorID. Skipping an entry closes the gap in the
      // list: if locator 0 is dropped, locator 1 of the document becomes element 0.
      if (id < 0 || id > static_cast<int32_t>(SpriteData::LocatorID::Pendant)) {
        eng::Log::Warning("Sprite animation locator left out, " + asset_ + " " + at + ": unknown id " +
                          std::to_string(id));
        continue;
      }
      // The values are matched by position, so their order has to follow the fields of Locator.
      f._locators.push_back({Bool(l, "_enabled", at), static_cast<SpriteData::LocatorID>(id), Vec2(l, "_offset", at),
                             Float(l, "_rotation", at), Int(l, "_param1", 0, at)});
    }
    return f;
  }

  eng::Sprite* FindSprite(const std::string& ref, const std::string& where) {
    if (ref.empty()) return nullptr;
    // The split is at the first '#', so any later one belongs to the sprite name: "a#b#c" asks
    // atlas "a" for "b#c".
    const size_t hash = ref.find('#');
    if (hash == std::string::npos) {
      eng::Log::Warning("Sprite animation frame drawn as none, " + asset_ + " " + where + ": \"" + ref +
                        "\" names no atlas (\"atlasPath#name\")");
      return nullptr;
    }
    auto* atlas = eng::Resources::Load<eng::SpriteAtlas>(std::string_view(ref).substr(0, hash));
    eng::Sprite* sprite = atlas ? atlas->GetSprite(std::string_view(ref).substr(hash + 1)) : nullptr;
    if (!sprite) {
      eng::Log::Warning("Sprite animation frame drawn as none, " + asset_ + " " + where + ": no sprite " + ref);
    }
    return sprite;
  }

  // Only a reference is kept, so the string given to the constructor must live as long as the
  // Reader.
  const std::string& asset_;
};

}  // namespace

// The cast to an unsigned type turns a negative value into a huge one, so a single comparison
// rejects both ends; MaxNum gives the empty text.
const char* SlotFieldName(AnimationName name) {
  const auto i = static_cast<size_t>(name);
  return i < kSlotNames.size() ? kSlotNames[i] : "";
}

// The animation stays owned by this object, so the pointer is valid only until its slot is read
// again or the asset is destroyed.
const SpriteData::Animation* SpriteData::GetAnimation(AnimationName name) const {
  const auto i = static_cast<size_t>(static_cast<int32_t>(name));
  return i < _animations.size() ? _animations[i].get() : nullptr;
}

bool SpriteData::Read(const nlohmann::json& document, std::string& error) {
  Reader reader(path());
  try {
    // Slots that are absent or null are skipped, not cleared. Each animation is stored as soon as
    // it is read, so after a false result the earlier slots may already be filled and the object
    // should not be used.
    for (size_t i = 0; i < kSlotCount; ++i) {
      auto it = document.find(kSlotNames[i]);
      if (it == document.end() || it->is_null()) continue;
      _animations[i] = reader.ReadAnimation(*it, static_cast<AnimationName>(i));
    }
  } catch (const Malformed& e) {
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace SpriteAnim
