#pragma once
// The album's top screen: three tabs of paged lists, the past dragons (newest first, with favourites and
// a way into a dragon's view), the persons met (with their help texts) and the story events opened (with
// their seen episodes to replay). A return from the dragon view or the replay lands where it left.
#include <array>
#include <cstdint>
#include <memory>

#include "app/TabToggles.h"
#include "app/UILayer.h"
#include "engine/core/ProcessStatic.h"
#include "menu/view/MenuPager.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace MISC {

class MenuListCell;

class UIMISC_AlbumTop : public UILayer {
 public:
  enum class TabKind : int { Dragon = 0, Person, Story, MaxNum };
  struct StartParam {
    bool backFromAlbumStory = false;
    bool backFromAlbumView = false;
  };
  static StartParam& startParam() { return *_startParam; }

  // One list window of the album: its paging and its selection (-1 none).
  class ScrollListStuff {
   public:
    struct Selection {
      int32_t _pageIndex = 0;
      int32_t _selectedIndex = -1;
    };

    virtual ~ScrollListStuff() = default;
    void Initialize(UIMISC_AlbumTop* owner, eng::Transform* node);
    void SetActive(bool active);

    virtual void OnInitialize(eng::Transform* /*node*/) {}
    virtual void OnOpen() {}
    virtual void OnCloseParent() {}
    // Whether the album may close.
    virtual bool OnClickClose() { return true; }

   protected:
    virtual void OnUpdateScrollItem(int32_t index, MenuListCell& cell) = 0;
    // Shows the page and selects the remembered item again when its cell is on a live page.
    void ShowRestoring(int32_t count, const Selection& selection);
    void CursorOff();

    UIMISC_AlbumTop* _owner = nullptr;
    eng::GameObject* _root = nullptr;
    MenuPager _pager;
    int32_t _selectedItem = -1;

   private:
    virtual void Select(int32_t index) = 0;
  };
  class DragonScrollListStuff;
  class PersonScrollListStuff;
  class StoryScrollListStuff;

  UIMISC_AlbumTop();
  ~UIMISC_AlbumTop() override;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void SetTabExclam(TabKind tab, bool shown);
  TabKind tabKind() const { return _tabKind; }

 private:
  void ChangeTab(TabKind tab);
  void OnClickClose();

  static eng::ProcessStatic<StartParam> _startParam;
  TabToggles _tabToggles;
  std::array<eng::GameObject*, 3> _tabExclams{};
  std::array<std::unique_ptr<ScrollListStuff>, 3> _listStuff;
  TabKind _tabKind = TabKind::Dragon;
};

}  // namespace MISC
