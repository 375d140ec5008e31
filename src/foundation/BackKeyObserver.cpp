/*
 * Polls for the release of Escape in an AppTicker tick and offers it to the registered handlers
 * until one returns true. Lower priority numbers come first, and within one priority the latest
 * added. Handlers can be added before StartObserve, but presses are polled only after it.
 */
#include "foundation/BackKeyObserver.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/input/Input.h"
#include "foundation/AppTicker.h"
#include "foundation/Utility.h"

namespace {
constexpr int32_t kPriorities = static_cast<int32_t>(BackKeyObserver::Priority::MaxNum);
using Lists = std::array<std::vector<BackKeyObserver::Handler>, kPriorities>;

eng::ProcessStatic<Lists>& HandlerLists() {
  static eng::ProcessStatic<Lists> lists;
  return lists;
}
}  // namespace

void BackKeyObserver::AddHandler(Handler handler, Priority priority) {
  auto p = static_cast<int32_t>(priority);
  // Keeps the array index in range; MaxNum itself is rejected too.
  if (p < 0 || p >= kPriorities) return;
  auto& list = (*HandlerLists())[static_cast<size_t>(p)];
  for (const auto& h : list) {
    if (h == handler) return;
  }
  // Adding A and then B gives B, A, so the newest screen is asked first.
  list.insert(list.begin(), std::move(handler));
}

void BackKeyObserver::RemoveHandler(const Handler& handler) {
  for (auto& list : *HandlerLists()) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (*it == handler) {
        list.erase(it);
        return;
      }
    }
  }
}

void BackKeyObserver::StartObserve() {
  // Every call adds another tick, so call it once; without a ticker instance nothing is started.
  if (auto* ticker = AppTicker::instance()) ticker->Add(&BackKeyObserver::OnUpdate);
}

void BackKeyObserver::OnUpdate() {
  if (!Utility::IsEventSystemEnabled()) return;
  if (!eng::Input::GetKeyUp(eng::KeyCode::Escape)) return;
  Dispatch();
}

void BackKeyObserver::Dispatch() {
  eng::Log::Info("Push BackKey");
  for (int32_t p = 0; p < kPriorities; ++p) {
    // A handler may add or remove handlers while it runs.
    auto list = (*HandlerLists())[static_cast<size_t>(p)];
    // Runs over a copy, so a handler removed during the pass is still called if its turn in this
    // list was to come. Later priorities are copied when reached and do reflect such changes.
    for (const auto& handler : list) {
      bool consumed = handler();
      eng::Log::Info(std::string(" - handler: ") + PriorityName(p) + ", consume:" + (consumed ? "True" : "False"));
      if (consumed) return;
    }
  }
  eng::Log::Info("Push BackKey: Did not handle");
}

// Three priorities share the value 2, so ItemGetDialog and TutorialWindow are also logged as
// MedalGetDialog.
const char* BackKeyObserver::PriorityName(int32_t priority) {
  switch (priority) {
    case 0: return "TopMost";
    case 1: return "CommonDialog";
    case 2: return "MedalGetDialog";
    case 3: return "SceneUIDialog";
    case 4: return "EventContext";
    case 5: return "SceneUI";
    default: return "MaxNum";
  }
}
