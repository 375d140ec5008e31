#pragma once
// The ability and special pages' windows: one item per filled slot with the skill's icon and name;
// tapping one puts the cursor on it alone (the page's other window loses its cursor) and shows the
// skill's help in the navigator window the owner named.
#include <cstdint>
#include <string>
#include <vector>

#include "app/InfoMessageUICtrl.h"
#include "app/SideBySide.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace UI::SideBySide {

class SkillWindow : public Window {
 public:
  class SkillItem {
   public:
    eng::GameObject* _root = nullptr;
    eng::Image* _iconImage = nullptr;
    eng::Text* _nameText = nullptr;
    eng::Image* _cursorImage = nullptr;
  };

  eng::GameObject* rootObj() const override { return _root; }
  void Initialize(eng::Transform* rootTrans, Page* ownerPage) override;
  void Open(std::shared_ptr<DragonData> dragonData) override;
  void UnsetCursor() override { SetCursor(-1); }
  const std::shared_ptr<DragonData>& dragonData() const { return _dragonData; }

 protected:
  struct Slot {
    bool filled = false;
    std::string name;
    std::string iconName;
    std::string help;
  };
  SkillWindow(InfoMessageWindowType windowType, int32_t slotNum, const char* itemFormat);
  virtual Slot SlotOf(const DragonData& dragon, int32_t index) const = 0;
  void OnClick(int32_t index);
  // -1: no cursor.
  void SetCursor(int32_t index);

 private:
  eng::GameObject* _root = nullptr;
  Page* _ownerPage = nullptr;
  std::vector<SkillItem> _items;
  std::shared_ptr<DragonData> _dragonData;
  InfoMessageWindowType _infoMessageWindowType;
  const char* _itemFormat;
};

class AbilityWindow : public SkillWindow {
 public:
  explicit AbilityWindow(InfoMessageWindowType windowType) : SkillWindow(windowType, 4, "Abi{0}") {}
  void OnClickAbility(int32_t index) { OnClick(index); }
  void SetCursorAbility(int32_t index) { SetCursor(index); }

 protected:
  Slot SlotOf(const DragonData& dragon, int32_t index) const override;
};

class SpecialWindow : public SkillWindow {
 public:
  explicit SpecialWindow(InfoMessageWindowType windowType) : SkillWindow(windowType, 3, "Sp{0}") {}
  void OnClickSpecial(int32_t index) { OnClick(index); }
  void SetCursorSpecial(int32_t index) { SetCursor(index); }

 protected:
  Slot SlotOf(const DragonData& dragon, int32_t index) const override;
};

}  // namespace UI::SideBySide
