/*
 * Plays adverts without showing any: a call queues its listener report with a due time, and a hook
 * in the engine's frame runs the reports that have come due. Initialize, Load and Show all hand
 * their reports to Schedule, which stamps the time and installs the hook; Deliver takes the due
 * ones out and runs them. Outcome and length are read from the settings at the call, so a changed
 * setting counts from the next Load or Show.
 */
#include "services/RewardedVideoService.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Time.h"
#include "services/Settings.h"

namespace {
struct Pending {
  double due = 0.0;
  std::function<void()> report;
};

struct Queue {
  std::vector<Pending> pending;
  // The engine that last got the Deliver hook, so that further calls under the same engine do not
  // add a second one.
  eng::Engine* hookedEngine = nullptr;
};

eng::ProcessStatic<RewardedVideoService>& Service() {
  static eng::ProcessStatic<RewardedVideoService> service;
  return service;
}

eng::ProcessStatic<Queue>& Pendings() {
  static eng::ProcessStatic<Queue> queue;
  return queue;
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values, which a plain char can hold; hence the unsigned
  // char parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}
}  // namespace

RewardedVideoService& RewardedVideoService::instance() {
  return *Service();
}

RewardedVideoService::Outcome RewardedVideoService::OutcomeSetting() {
  const std::string value = Lower(Settings::instance().Get("AdOutcome", "Grant"));
  if (value == "skip") return Outcome::Skip;
  if (value == "fail") return Outcome::Fail;
  if (value == "silent") return Outcome::Silent;
  if (value != "grant") eng::Log::Warning("AdOutcome: unknown value \"" + value + "\", Grant used");
  return Outcome::Grant;
}

float RewardedVideoService::LengthSetting() {
  const std::string value = Settings::instance().Get("AdSeconds", "3");
  char* end = nullptr;
  const float seconds = std::strtof(value.c_str(), &end);
  // Refuses text without a number, trailing characters as in "3s", negative values and lengths
  // over 600. The test is !(seconds >= 0) and not seconds < 0 so that NaN, which strtof can parse,
  // is refused too.
  if (end == value.c_str() || *end != '\0' || !(seconds >= 0.f) || seconds > 600.f) {
    eng::Log::Warning("AdSeconds: not a length of 0 to 600 seconds: \"" + value + "\", 3 used");
    return 3.f;
  }
  return seconds;
}

bool RewardedVideoService::isSupported() const {
  // Anything but "false", in whatever letter case, counts as supported. A JSON false works as
  // well, since Get gives it as text.
  return Lower(Settings::instance().Get("AdSupported", "true")) != "false";
}

void RewardedVideoService::Initialize(const std::string& gameId, bool testMode,
                                      ads::IInitializationListener* listener) {
  eng::Log::Info("RewardedVideoService.Initialize: " + gameId + (testMode ? " (test mode)" : ""));
  Schedule(0.0, [this, listener] {
    initialized_ = true;
    listener->OnInitializationComplete();
  });
}

void RewardedVideoService::SetMetaData(const std::string& name, const std::map<std::string, std::string>& entries) {
  for (const auto& [key, value] : entries) metaData_[name][key] = value;
}

const std::map<std::string, std::string>& RewardedVideoService::metaData(const std::string& name) const {
  static const std::map<std::string, std::string> kNone;
  auto it = metaData_.find(name);
  return it == metaData_.end() ? kNone : it->second;
}

void RewardedVideoService::Load(const std::string& placementId, ads::ILoadListener* listener) {
  switch (OutcomeSetting()) {
    case Outcome::Silent: return;
    case Outcome::Fail:
      Schedule(0.0, [placementId, listener] {
        listener->OnAdsFailedToLoad(placementId, ads::LoadError::NoFill, "no advert to show (AdOutcome Fail)");
      });
      return;
    default: Schedule(0.0, [placementId, listener] { listener->OnAdsAdLoaded(placementId); }); return;
  }
}

void RewardedVideoService::Show(const std::string& placementId, ads::IShowListener* listener) {
  // Counted at the start, so skipped and silent adverts are in shownCount too.
  ++shown_;
  listener->OnShowStart(placementId);
  const Outcome outcome = OutcomeSetting();
  if (outcome == Outcome::Silent) return;
  const auto state = outcome == Outcome::Skip ? ads::CompletionState::Skipped : ads::CompletionState::Completed;
  Schedule(LengthSetting(), [placementId, listener, state] { listener->OnShowComplete(placementId, state); });
}

void RewardedVideoService::Schedule(double delaySeconds, std::function<void()> report) {
  Queue& q = *Pendings();
  // With no current engine the report is still queued; the hook is then added by the next call
  // that finds an engine.
  if (eng::Engine* e = eng::Engine::current(); e && q.hookedEngine != e) {
    q.hookedEngine = e;
    e->AddPhaseHook(eng::FramePhase::PlatformEvents, [] { RewardedVideoService::instance().Deliver(); });
  }
  // Reports come in a later frame, as a real service's callbacks do.
  q.pending.push_back({eng::Time::timeAsDouble() + std::max(delaySeconds, 1e-9), std::move(report)});
}

void RewardedVideoService::Deliver() {
  Queue& q = *Pendings();
  const double now = eng::Time::timeAsDouble();
  // Due reports are moved out of the queue before any of them runs: a report may call Load or
  // Show, whose push_back would invalidate this loop's iterators. They run in the order they were
  // queued, not by due time.
  std::vector<Pending> due;
  for (auto it = q.pending.begin(); it != q.pending.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = q.pending.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pending& p : due) p.report();
}
