#pragma once
// The detail panels that show what a map or a course yields: a base that shows and hides the panel,
// and the rows of learnable specials and abilities, whose selection shows the skill's help.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adventure/MapListItem.h"
#include "engine/math/Color.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class SpriteAtlas;

namespace World::MapList {

class DetailPanel {
 public:
  explicit DetailPanel(eng::GameObject* bgRoot);
  virtual ~DetailPanel() = default;

  // A screen's panels, one a map category: the category's own opens on `data`, the others hide.
  static void OpenOf(const std::array<std::unique_ptr<DetailPanel>, 4>& panels, size_t category,
                     const IDetailPanelData& data);

  // Touches the panel only when its state changes.
  void SetActive(bool active);
  void Open(const IDetailPanelData& data);
  eng::GameObject* bgRoot() const { return _bgRoot; }

 protected:
  virtual void OnOpen(const IDetailPanelData& data) = 0;

  eng::GameObject* _bgRoot = nullptr;
  SpriteAtlas* _spriteAtlas = nullptr;
};

class DetailPanel_ItemsBase : public DetailPanel {
 public:
  static constexpr eng::Color LearnableColor{1.f, 1.f, 1.f, 1.f};
  static constexpr eng::Color NotLearnableColor{0.5f, 0.5f, 0.5f, 1.f};

  struct Row {
    eng::GameObject* root = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* text = nullptr;
    eng::GameObject* cursor = nullptr;
    std::string infoText;
  };

  // Puts the cursor on that row alone and shows its info text in the navigator message.
  void Select(size_t row);
  const std::vector<Row>& rows() const { return _items; }

 protected:
  DetailPanel_ItemsBase(eng::GameObject* bgRoot, eng::Transform* rowsRoot, int32_t rowCount);
  // Fills row i, or hides it when the data has no entry there.
  void SetRow(size_t i, const std::string& iconName, const std::string& name, const std::string& info, bool learnable);
  void HideRowsFrom(size_t i);

  std::vector<Row> _items;
};

class DetailPanel_Special final : public DetailPanel_ItemsBase {
 public:
  explicit DetailPanel_Special(eng::GameObject* bgRoot);

 protected:
  void OnOpen(const IDetailPanelData& data) override;
};

class DetailPanel_Ability final : public DetailPanel_ItemsBase {
 public:
  explicit DetailPanel_Ability(eng::GameObject* bgRoot);

 protected:
  void OnOpen(const IDetailPanelData& data) override;
};

}  // namespace World::MapList
