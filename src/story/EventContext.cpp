#include "story/EventContext.h"

#include <map>
#include <utility>

#include "engine/core/ProcessStatic.h"
#include "masterdata/Event.h"
#include "masterdata/Story.h"

namespace {

eng::ProcessStatic<std::map<MasterEnum::EventKind, EventContext::Maker>>& Makers() {
  static eng::ProcessStatic<std::map<MasterEnum::EventKind, EventContext::Maker>> makers;
  return makers;
}

}  // namespace

void EventContext::Initialize(int32_t index, const MasterData::Event* row, MasterEnum::Episode ep,
                              std::shared_ptr<EventData::HappenEvent> happen) {
  charaIndex = index;
  mstEvent = row;
  episode = ep;
  happenEvent = std::move(happen);
}

eng::Routine EventContext::StoryCmd_EventCallback(const MasterData::Story& /*row*/,
                                                  StorySystem::EventCallbackContext& /*callback*/) {
  co_return;
}

std::string EventContext::OnStoryCmd_MsgMakeRuntime(const MasterData::Story& row) {
  return row.message().current;
}

eng::Routine EventContext::CoOnStoryCmdAllFinished() {
  co_return;
}

std::string EventContext::ToString() const {
  return "event:" + std::to_string(mstEvent ? static_cast<int32_t>(mstEvent->id()) : 0) +
         ", episode:" + std::to_string(static_cast<int32_t>(episode)) + ", chara:" + std::to_string(charaIndex) +
         ", happen:(" + (happenEvent ? happenEvent->ToString() : std::string("none")) + ")";
}

void EventContext::Register(MasterEnum::EventKind kind, Maker maker) {
  (*Makers())[kind] = std::move(maker);
}

std::shared_ptr<EventContext> EventContext::Create(MasterEnum::EventKind kind) {
  const auto& makers = *Makers();
  auto it = makers.find(kind);
  return it != makers.end() && it->second ? it->second() : nullptr;
}
