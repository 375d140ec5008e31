#pragma once
// The album's story list: the opened story events, then the seen episodes of the chosen one, whose
// decide replays the episode; closing the episode list goes back to the events where they were left.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "menu/view/UIMISC_AlbumTop.h"
#include "savedata/EventData.h"
#include "ui/ButtonProxy.h"

namespace MasterData {
class Episode;
class Event;
}  // namespace MasterData

namespace MISC {

class UIMISC_AlbumTop::StoryScrollListStuff : public UIMISC_AlbumTop::ScrollListStuff {
 public:
  enum class Status : int { SelectEvent = 0, SelectEpisode, MaxNum };

  void OnInitialize(eng::Transform* node) override;
  void OnOpen() override;
  bool OnClickClose() override;

  Status status() const { return _status; }

 protected:
  void OnUpdateScrollItem(int32_t index, MenuListCell& cell) override;

 private:
  void Select(int32_t index) override;
  void SetupContents(bool restore);
  int32_t Count() const;
  void OnClickDecide();

  Status _status = Status::SelectEvent;
  std::vector<std::shared_ptr<EventData::OpenEvent>> _eventDataList;
  const MasterData::Event* _selectedEvent = nullptr;
  std::vector<const MasterData::Episode*> _episodeDataList;
  ButtonProxy _decideButton;
  std::array<Selection, 2> _selectionHistories{};
};

}  // namespace MISC
