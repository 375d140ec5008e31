/*
 * Turns each event's scene number into a scene name and footer button, and sorts the events that
 * can open into lists by the kind of condition they depend on. Preprocess fills the lists, and the
 * four getters return references to them.
 */
#include "masterdata/Event.h"

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
struct DependLists {
  std::vector<const Event*> episode;
  std::vector<const Event*> event;
  std::vector<const Event*> medal;
  std::vector<const Event*> memory;
};
eng::ProcessStatic<DependLists>& Lists() {
  static eng::ProcessStatic<DependLists> lists;
  return lists;
}
}  // namespace

const std::vector<const Event*>& Event::dependEpisodeRecords() {
  return Lists()->episode;
}
const std::vector<const Event*>& Event::dependEventRecords() {
  return Lists()->event;
}
const std::vector<const Event*>& Event::dependMedalRecords() {
  return Lists()->medal;
}
const std::vector<const Event*>& Event::dependMemoryRecords() {
  return Lists()->memory;
}

void Event::Preprocess() {
  DependLists lists;
  for (Event& row : mutableRows()) {
    if (row.id_ == MasterEnum::Event::None) continue;
    switch (row.scene_) {
      case 1:
        row.sceneName_ = SceneName::Garden;
        row.footerMenu_ = FooterMenu::Garden;
        break;
      case 2:
        row.sceneName_ = SceneName::World;
        row.footerMenu_ = FooterMenu::Adventure;
        break;
      case 3:
        row.sceneName_ = SceneName::Areana;
        row.footerMenu_ = FooterMenu::Areana;
        break;
      // An unknown scene number leaves the event without a scene or a button.
      default:
        row.sceneName_ = SceneName::None;
        row.footerMenu_ = FooterMenu::_None;
        break;
    }
    // Placed after the switch so that events that cannot open still get their scene and button.
    if (!row.canOpen_) continue;
    // The tests are independent: an event with an episode and a medal condition enters both lists,
    // and one without conditions enters none.
    if (row.dependEpisode_ != MasterEnum::Episode::None) lists.episode.push_back(&row);
    if (row.dependEvent_ != MasterEnum::Event::None) lists.event.push_back(&row);
    if (row.dependMedal_ > 0) lists.medal.push_back(&row);
    if (row.dependMemoryBattle_ != MasterEnum::Event::None) lists.memory.push_back(&row);
  }
  *Lists() = std::move(lists);
}

}  // namespace MasterData
