/*
 * Finds the part nodes once, in the constructor, and afterwards passes each call on to the Parts
 * objects, which hold the state. Data has to be set before sorting or updating does anything.
 */
#pragma once
// The accessories of a breeder on three positions (head, body, side), two part nodes each ("00",
// "01", "10", …), placed every frame on the matching locators of the breeder's current frame.
#include <array>

#include "foundation/SpriteAnim/SpriteData.h"
#include "masterdata/AccePartsPos.h"

namespace MasterData {
class Accessory;
}
namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng
class SpriteCtrl;

class AccessoryCtrl {
 public:
  class Parts {
   public:
    void Setup(eng::Transform* part0, eng::Transform* part1);
    void SetData(const MasterData::Accessory* acce);
    void OnUpdate(const SpriteAnim::SpriteData::Locator& locator, float deltaTime);
    void SetupSortingStuff(const eng::SpriteRenderer& chara);
    void SetHide();
    const MasterData::Accessory* mstAcce() const { return _mstAcce; }
    eng::SpriteRenderer* renderer(int i) const { return _renderers[static_cast<size_t>(i)]; }

   private:
    void SetupPart(int i, const std::string& tex, const std::string& spa);
    void PlacePart(int i, const SpriteAnim::SpriteData::Locator& locator, float deltaTime);

    // The three arrays share one index: slot i of each belongs to the same part node. Entries are
    // null where the node or component was not found.
    std::array<eng::Transform*, 2> _transforms{};
    std::array<SpriteCtrl*, 2> _ctrls{};
    std::array<eng::SpriteRenderer*, 2> _renderers{};
    // Not owned, so the master data must outlive its use here; null means that nothing is worn.
    const MasterData::Accessory* _mstAcce = nullptr;
  };

  explicit AccessoryCtrl(eng::Transform* acces);

  void SetData(const MasterData::Accessory* acce, AccePartsPos pos);
  void SetupSortingStuff(const eng::SpriteRenderer* chara);
  void SetHide();
  void OnUpdate(const SpriteAnim::SpriteData::Locator& locator);
  // The overload without a time uses the current frame's delta time.
  void OnUpdate(const SpriteAnim::SpriteData::Locator& locator, float deltaTime);
  const Parts& parts(AccePartsPos pos) const { return _parts[static_cast<size_t>(pos)]; }

 private:
  std::array<Parts, static_cast<size_t>(AccePartsPos::MaxNum)> _parts;
};
