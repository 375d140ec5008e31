/*
 * Declares a garden layer made of selectable cells, each bound to one row of skill kind master
 * data. The layer owns its cells through unique pointers and keeps a plain pointer to the selected
 * one; getters expose the cells, the selection and the decide button. A cell answers questions
 * about level, cost and learning from fields it holds itself, so it has to be refreshed after the
 * state behind them changes.
 */
#pragma once
// The garden's layer "Breeder": the breeder's level and experience, the unspent skill points and a
// grid of the breeder skill kinds; a skill is learned or raised with skill points after a
// confirmation, and saved at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/BSkillKind.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace eng
namespace MasterData {
class BSkill;
class BSkillKind;
}  // namespace MasterData
class UIButton;

namespace Garden {

class UIGarden_Breeder : public UILayer {
 public:
  class UIItem {
   public:
    explicit UIItem(eng::GameObject* root);
    void Set(const MasterData::BSkillKind* kind);
    // Binds the cell again to the row it already has, so a caller can refresh it without knowing
    // its kind. The cached levels and cost are not live values.
    void Update() { Set(_mstBSkillKind); }
    void SetActive(bool active);
    void SetCursor(bool enable);
    void SetColor(float r, float g, float b, float a);
    void UpdateBlinkStatus();

    MasterEnum::BSkillKind BSkillKind() const;
    // Compares two cached fields only. Equality is the whole test, so a level of 0 with a maximum
    // of 0 also counts as the maximum.
    bool isMaxLevel() const { return nowLevel == maxLevel; }
    bool isLearned() const { return learned; }
    int32_t skillPoint() const { return _skillPoint; }
    int32_t level() const { return nowLevel; }
    const MasterData::BSkillKind* mstBSkillKind() const { return _mstBSkillKind; }
    const MasterData::BSkill* mstBSkill() const { return _mstBSkill; }
    UIButton* button() const { return _button; }
    eng::Text* lvText() const { return _lvText; }
    eng::GameObject* fadeImage() const { return _fadeImage; }

   private:
    eng::GameObject* root = nullptr;
    UIButton* _button = nullptr;
    eng::GameObject* cursor = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* _lvText = nullptr;
    eng::GameObject* _fadeImage = nullptr;
    std::vector<eng::Graphic*> graphics;
    const MasterData::BSkill* _mstBSkill = nullptr;
    const MasterData::BSkillKind* _mstBSkillKind = nullptr;
    int32_t nowLevel = 0;
    int32_t nextLevel = 0;
    int32_t maxLevel = 0;
    int32_t _skillPoint = 0;
    bool learned = false;
  };

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  // None clears the selection.
  void SetSelectedItem(UIItem* uiItem);
  void UpdateSkillPointText();
  void OnClickDecide();
  void OnClickClose();

  const std::vector<std::unique_ptr<UIItem>>& items() const { return uiItems; }
  UIItem* selectedItem() const { return _selectedItem; }
  const ButtonProxy& decideButton() const { return _decideButton; }

 private:
  eng::Routine CoDecide();
  void SetInfoMessage(const std::string& msg);

  eng::Text* levelText = nullptr;
  eng::Text* nextLevelText = nullptr;
  eng::Text* totalExpText = nullptr;
  eng::Text* skillPointText = nullptr;
  eng::Image* guageImage = nullptr;
  ButtonProxy _decideButton;
  // Does not own the cell; null means no selection. Because uiItems holds unique pointers, growth
  // of the vector does not move the cells and a pointer to one stays valid, but erasing a selected
  // cell would leave this one dangling.
  UIItem* _selectedItem = nullptr;
  std::vector<std::unique_ptr<UIItem>> uiItems;
};

}  // namespace Garden
