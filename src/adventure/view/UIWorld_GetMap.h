#pragma once
// The get-map screen (layer "GetMap"): a received link picked from the history (newest first) or typed
// in is decoded, its map shown, and taken into the inventory unless this install has seen it or already
// holds 60 maps. The back key walks back through the windows the player went through.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/UILayer.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace eng
class MapData;

namespace World {

namespace MapList {
class DetailPanel;
}

class UIWorld_GetMap : public UILayer {
 public:
  enum class RootUIType : int32_t { None = 0, Select = 1, List = 2, Input = 3, Get = 4 };

  class ListWindow {
   public:
    class Item {
     public:
      eng::GameObject* _root = nullptr;
      eng::Text* _url = nullptr;
      eng::Text* _date = nullptr;
      eng::GameObject* _newMark = nullptr;
      eng::Toggle* _toggle = nullptr;
      eng::GameObject* _checkmark = nullptr;
      int32_t _mapDataIndex = -1;
    };
    eng::GameObject* _root = nullptr;
    std::array<Item, 4> _items{};
    eng::GameObject* _emptyText = nullptr;
  };

  UIWorld_GetMap();
  ~UIWorld_GetMap() override;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  bool OnPushBackKey() override;

  void OnClickClose();
  void OnClickNext();

  // The link text as a row shows it: its first line, cut with "..." when more follows.
  static std::string ShortenURL(const std::string& url, size_t maxChars);

  RootUIType currentWindow() const { return _uiStack.empty() ? RootUIType::None : _uiStack.back(); }
  const std::vector<RootUIType>& uiStack() const { return _uiStack; }
  const std::shared_ptr<MapData>& loadedMapData() const { return _loadedMapData; }
  int32_t selectedListItemIndex() const { return _selectedListItemIndex; }

 private:
  void RootUIChagne(RootUIType type, bool back);
  void ShowListWindow();
  void SelectListRow(int32_t row);
  void ShowListCheckmarks();
  void PickListRow();
  void LoadInput();
  void TakeMap();
  void ShowNavigator(const std::string& text);
  void EnableNextForInput();

  eng::GameObject* _selectWinRoot = nullptr;
  eng::GameObject* _selectListButtonNewMark = nullptr;
  ListWindow _listWin;
  int32_t _selectedListItemIndex = -1;
  eng::GameObject* _inputWinRoot = nullptr;
  eng::GameObject* _getWinRoot = nullptr;
  ButtonProxy _nextButton;
  eng::GameObject* _titleRoot = nullptr;
  eng::Text* _titleText = nullptr;
  eng::InputField* _inputField = nullptr;
  eng::Text* _detailText = nullptr;
  eng::Image* _mapIcon = nullptr;
  std::array<std::unique_ptr<MapList::DetailPanel>, 4> _detailPanels;
  std::shared_ptr<MapData> _loadedMapData;
  std::vector<RootUIType> _uiStack;
};

}  // namespace World
