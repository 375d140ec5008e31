#pragma once
// The shared pickers that page their entries (dragons, rods): the pager over the window's scroll, the
// selected entry and the cursor that marks its cell, showing and hiding the window, and the cancel by
// the close button or the back key. The picker fills each page's cells and closes itself (T::Close).
#include <cstdint>

#include "app/InfoMessageUICtrl.h"
#include "app/UIPickerWindow.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "ui/ScrollPager.h"

template <class T, class Cell>
class UIPagedPickerWindow : public UIPickerWindow<T> {
 public:
  int32_t pageIndex() const { return _pager.pageIndex(); }
  int32_t pageNum() const { return _pager.pageNum(); }
  int32_t selectedItem() const { return _selectedItem; }

  void OnClickClose() {
    this->_result = UIPickerWindow<T>::Result::Cancel;
    static_cast<T*>(this)->Close();
  }
  bool OnPushBackKey() override {
    if (!this->isShown()) return false;
    eng::Log::Info(T::StaticType().name + ".OnPushBackKey");
    OnClickClose();
    return true;
  }

 protected:
  enum class CursorMove : int32_t { Cleared, Refused, Moved };

  // The pager over the window "Mover/Win0" below the canvas; a page is filled by OnUpdateScrollItem.
  void BindPager(eng::Transform* canvas) {
    _pager.Initialize(canvas, Layout::Require(canvas, "Mover/Win0"),
                      [this](int32_t page, eng::GameObject* node) { OnUpdateScrollItem(page, node); });
  }
  virtual void OnUpdateScrollItem(int32_t page, eng::GameObject* node) = 0;

  void Show() {
    this->_backKey.Observe(true);
    if (this->_root != nullptr) this->_root->SetActive(true);
    if (this->_uiAnimator != nullptr) this->_uiAnimator->Open();
  }
  void Hide() {
    InfoMessageUICtrl::Hide();
    if (this->_uiAnimator != nullptr) this->_uiAnimator->Close();
    if (this->_root != nullptr) this->_root->SetActive(false);
    this->_backKey.Observe(false);
  }

  // The entry's cell, none when its page is not built or the entry is past the list's end.
  Cell* ShownCell(int32_t index) const {
    Cell* cell =
        index >= 0 && _pager.scroll() != nullptr ? _pager.scroll()->template GetPageItem<Cell>(index) : nullptr;
    return cell != nullptr && cell->IsActive() ? cell : nullptr;
  }
  // Takes the cursor off the selected cell and puts it on `cell`, whose entry becomes the selection.
  // None clears the selection; a cell standing for none of the `count` entries is refused and logged
  // (`what` names the count), the selection left as it was.
  CursorMove MoveCursor(Cell* cell, int32_t count, const char* what) {
    if (_selectedItem >= 0 && _pager.scroll() != nullptr) {
      if (Cell* previous = _pager.scroll()->template GetPageItem<Cell>(_selectedItem)) previous->SetCursor(false);
    }
    if (cell == nullptr) {
      _selectedItem = -1;
      return CursorMove::Cleared;
    }
    const int32_t index = cell->itemIndex();
    if (index < 0 || index >= count) {
      eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, {1}:{2}", index, what, count));
      return CursorMove::Refused;
    }
    _selectedItem = index;
    cell->SetCursor(true);
    return CursorMove::Moved;
  }

  ScrollPager _pager;
  int32_t _selectedItem = -1;
};
