#pragma once
// The two-page panel that shows one dragon: its record and six status gauges, then its abilities and
// specials. Driven by a host screen; garden mode adds the rename and the status comment its host gives.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sys/DateTime.h"
#include "savedata/DragonData.h"

namespace eng {
class GameObject;
class Image;
class InputField;
class Text;
class Transform;
}  // namespace eng
class UIButton;

class UIModule_StatusView {
 public:
  enum class Mode : int32_t { Garden = 0, Album = 1 };

  class GuageItem {
   public:
    eng::Text* labelText = nullptr;
    eng::Image* guageImage = nullptr;
    eng::Text* valueText = nullptr;
    eng::Text* addValueText = nullptr;
    eng::Image* cursorImage = nullptr;
  };
  class SkillItem {
   public:
    eng::GameObject* root = nullptr;
    eng::Image* iconImage = nullptr;
    eng::Text* nameText = nullptr;
    eng::Image* cursorImage = nullptr;
  };

  // The least time between the end of an edit and the next rename.
  static constexpr double RenameGuardSeconds = 0.5;

  void OnInitialize(eng::Transform* rootTrans, Mode mode);
  void OnOpen(std::shared_ptr<DragonData> dragonData,
              std::shared_ptr<DragonData::BattleResult> overrideBattleResult = nullptr, std::string statusComment = {});
  void ChangePage(int32_t pageIndex);
  void OnClickPageLeft();
  void OnClickPageRight();
  void OnClickAbility(int32_t index);
  void OnClickSpecial(int32_t index);
  void SetCursorAbility(int32_t index);
  void SetCursorSpecial(int32_t index);
  void OnClickRename();
  void OnEndEditName(std::string newName);
  void SetInfoMessage(const std::string& msg);

  // Shared with the photo card: the six gauges below a "Status" node and one ability or special slot.
  static void BindGuages(eng::Transform* status, std::array<GuageItem, 6>& items);
  static void BindSkill(eng::Transform* node, SkillItem& item);
  // Values in their favoured colours, the signed added value, each gauge filled from 0 in 0.5 s.
  static void ShowGuages(std::array<GuageItem, 6>& items, const DragonData& dragon);
  // Empty slots hidden.
  static void ShowSkills(std::array<SkillItem, 4>& abilityItems, std::array<SkillItem, 3>& specialItems,
                         const DragonData& dragon);

  int32_t pageIndex() const { return _pageIndex; }

 private:
  void OpenStatusPage();
  void OpenSkillsPage();
  static void ShowSkill(SkillItem& item, bool filled, const std::string& name, const std::string& iconName);

  int32_t _pageIndex = -1;
  eng::GameObject* statusWinRoot = nullptr;
  eng::Text* dragonNameText = nullptr;
  UIButton* dragonRenameButton = nullptr;
  eng::Text* dragonRenameButtonText = nullptr;
  eng::InputField* dragonNameInputField = nullptr;
  eng::Image* dragonRankImage = nullptr;
  eng::Text* contractText = nullptr;
  eng::Text* raceText = nullptr;
  eng::Text* personalityText = nullptr;
  eng::Text* resultText = nullptr;
  eng::Text* prizeText = nullptr;
  std::array<GuageItem, 6> guageItems{};
  eng::GameObject* skillsWinRoot = nullptr;
  std::array<SkillItem, 4> abilityItems{};
  std::array<SkillItem, 3> specialItems{};
  eng::sys::DateTime lastEndEditDate;
  std::string stCommentText;
  Mode mode = Mode::Garden;
  std::shared_ptr<DragonData> dragonData;
  std::shared_ptr<DragonData::BattleResult> overrideBattleResult;
};
