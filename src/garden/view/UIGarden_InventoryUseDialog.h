#pragma once
// The item screen's use dialog: the amount of a food (one for books and single-use foods), within the
// held count and the food limit, handed over to the feeding or book screen.
#include <cstdint>

#include "app/AmountDialog.h"
#include "foundation/SpriteAtlasID.h"
#include "garden/view/UIGarden_Inventory.h"

namespace Garden {

class UIGarden_Inventory::UseDialog : public AmountDialog {
 public:
  using Figure = AmountDialog::Figure;

  explicit UseDialog(UIGarden_Inventory& owner) : _owner(owner) {}
  void Initialize(eng::Transform* root);
  void Open(const Product& product, int32_t foodUsableNum, SpriteAtlasID atlas);
  const Product* product() const { return _product; }
  // A book or a food with one effect per use.
  static bool IsSingleUse(const Product& product);

 protected:
  void OnClickYes() override;
  void OnClosed() override { _product = nullptr; }

 private:
  // The largest amount allowed now: the held count (1 for a single use), within the food limit.
  static int32_t NumOfCanUse(const Product& product, int32_t foodUsableNum);

  UIGarden_Inventory& _owner;
  const Product* _product = nullptr;
  eng::Text* _foodLimitText = nullptr;
};

}  // namespace Garden
