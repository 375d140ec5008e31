/*
 * Drives a two-level list with one pager: _status says which level is shown, and Count,
 * SetupContents and the cell fill all branch on it. OnClickDecide moves from events to episodes,
 * then from an episode to the story screen through that screen's startParam. OnClickClose steps
 * back one level before it lets the album close. Each level keeps its last decided page and item
 * in _selectionHistories, so coming back can restore them.
 */
#include "menu/view/StoryScrollListStuff.h"

#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "masterdata/Episode.h"
#include "masterdata/Event.h"
#include "menu/AlbumStoryList.h"
#include "menu/view/MISCCtrl.h"
#include "menu/view/UIAlbumStoryItem.h"
#include "menu/view/UIMISC_AlbumStory.h"
#include "savedata/GameData.h"

namespace MISC {

namespace {
// Null when there is no current game; SetupContents then shows an empty list.
EventData* Events() {
  const auto game = GameData::current();
  return game ? game->eventData.get() : nullptr;
}
// Titles count from 1, so index 0 gives episode number 1.
std::string EpisodeTitle(int32_t index) {
  return eng::sys::Format(LTX::MISC_Album_Story_EpisodeTitle(), index + 1);
}
}  // namespace

void UIMISC_AlbumTop::StoryScrollListStuff::OnInitialize(eng::Transform* node) {
  _decideButton = ButtonProxy(
      Layout::RequireNodeRecursive(node, "DecideButton"), [this] { OnClickDecide(); }, LTX::Common_Decide());
}

void UIMISC_AlbumTop::StoryScrollListStuff::OnOpen() {
  // Coming back from the story screen reopens the episode level. It relies on _selectedEvent still
  // being held from before; without it the episode list is empty.
  const bool restore = UIMISC_AlbumTop::startParam().backFromAlbumStory;
  _status = restore ? Status::SelectEpisode : Status::SelectEvent;
  SetupContents(restore);
}

// True lets the caller go on closing; false means the click was used up by going back to the
// events.
bool UIMISC_AlbumTop::StoryScrollListStuff::OnClickClose() {
  if (_status != Status::SelectEpisode) return true;
  _status = Status::SelectEvent;
  SetupContents(true);
  return false;
}

int32_t UIMISC_AlbumTop::StoryScrollListStuff::Count() const {
  return static_cast<int32_t>(_status == Status::SelectEvent ? _eventDataList.size() : _episodeDataList.size());
}

// _status must be set before this call, since it picks the list to rebuild, the count and the
// history slot.
void UIMISC_AlbumTop::StoryScrollListStuff::SetupContents(bool restore) {
  EventData* events = Events();
  if (_status == Status::SelectEvent) {
    _eventDataList = events ? AlbumStoryEvents(*events) : decltype(_eventDataList){};
  } else {
    _episodeDataList =
        events && _selectedEvent ? AlbumStoryEpisodes(*events, _selectedEvent->id()) : decltype(_episodeDataList){};
  }
  ShowRestoring(Count(), restore ? _selectionHistories[static_cast<size_t>(_status)] : Selection{});
}

void UIMISC_AlbumTop::StoryScrollListStuff::OnUpdateScrollItem(int32_t index, MenuListCell& cell) {
  auto* item = dynamic_cast<UIAlbumStoryItem*>(&cell);
  if (item == nullptr) return;
  if (_status == Status::SelectEpisode) {
    item->Show(EpisodeTitle(index), false);
    return;
  }
  const auto& open = _eventDataList[static_cast<size_t>(index)];
  const MasterData::Event* row = open->mstEvent();
  // An event counts as cleared once it has no next episode left.
  item->Show(row ? row->name().current : "", open->nextEpisode == MasterEnum::Episode::None);
}

void UIMISC_AlbumTop::StoryScrollListStuff::Select(int32_t index) {
  CursorOff();
  if (index < 0) {
    _selectedItem = -1;
    // Only the event level drops the event: the episode list was built from it, and OnClickDecide
    // refuses to act without it.
    if (_status == Status::SelectEvent) _selectedEvent = nullptr;
    return;
  }
  if (index >= Count()) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, num:{1}", index, Count()));
    return;
  }
  _selectedItem = index;
  if (MenuListCell* cell = _pager.Cell<MenuListCell>(index)) cell->SetCursor(true);
  if (_status == Status::SelectEvent) _selectedEvent = _eventDataList[static_cast<size_t>(index)]->mstEvent();
}

void UIMISC_AlbumTop::StoryScrollListStuff::OnClickDecide() {
  if (_selectedItem < 0 || _selectedEvent == nullptr) return;
  // Stored before _status changes, so the position lands in the slot of the level being left.
  _selectionHistories[static_cast<size_t>(_status)] = {_pager.pageIndex(), _selectedItem};
  if (_status == Status::SelectEvent) {
    _status = Status::SelectEpisode;
    SetupContents(false);
    return;
  }
  UIMISC_AlbumStory::startParam().mstEpisode = _episodeDataList[static_cast<size_t>(_selectedItem)];
  UIMISC_AlbumStory::startParam().episodeName = EpisodeTitle(_selectedItem);
  _owner->ChangeUI(MISCCtrl::UILayer_AlbumStory);
}

}  // namespace MISC
