/*
 * Runs one rewarded video at a time by turning the service's callbacks into a coroutine that polls
 * for a result. CoShow asks for a load, OnAdsAdLoaded answers with the show, and a failure or
 * completion callback writes _result, which ends the wait. _waiting gates the callbacks, so a
 * report that arrives after the time limit neither starts a video nor changes the outcome.
 * Initialize hands this object to the service as its listener, so the module must outlive those
 * callbacks.
 */
#include "app/VideoAdModule.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "services/Settings.h"

namespace {
const char* Flag(bool b) {
  return b ? "True" : "False";
}
}  // namespace

std::string VideoAdModule::AdvertiserId() {
  return Settings::instance().Get("AdvertiserId", "sample-advertiser");
}

bool VideoAdModule::ready() const {
  const RewardedVideoService& service = RewardedVideoService::instance();
  return service.isInitialized() && service.isSupported();
}

// A repeated call, or one on an unsupported platform, only logs the two states and returns.
void VideoAdModule::Initialize() {
  RewardedVideoService& service = RewardedVideoService::instance();
  if (!service.isSupported() || service.isInitialized()) {
    eng::Log::Info(std::string("InitializeAds SKIP: isSupported:") + Flag(service.isSupported()) +
                   ", isInitialized:" + Flag(service.isInitialized()));
    return;
  }
  eng::Log::Info("InitializeAds: gameId:" + AdvertiserId() + ", testMode:" + Flag(testMode));
  service.Initialize(AdvertiserId(), testMode, this);
}

// Has nothing to set up, so it just gives up one frame.
eng::Routine VideoAdModule::CoSystemSetup() {
  co_await eng::NextFrame();
}

eng::Routine VideoAdModule::CoShow() {
  eng::Log::Info("VideoAdModule.CoShow: start");
  // Both fields are set before Load, so that even a report made from inside that call is counted
  // and not overwritten.
  _result = AdResult::None;
  _waiting = true;
  RewardedVideoService::instance().Load(adUnitId, this);
  // One deadline covers load and show together: a start at 100.0 gives up at 160.0.
  const double giveUpAt = eng::Time::timeAsDouble() + kNoAnswerSeconds;
  while (_result == AdResult::None) {
    if (eng::Time::timeAsDouble() >= giveUpAt) {
      eng::Log::Warning("VideoAdModule.CoShow: the advertising service did not answer");
      _result = AdResult::Failed;
      break;
    }
    co_await eng::NextFrame();
  }
  // The result stays readable through result() until the next CoShow resets it.
  _waiting = false;
  eng::Log::Info("VideoAdModule.CoShow: end");
}

void VideoAdModule::OnInitializationComplete() {
  eng::Log::Info("Ads initialization complete");
  RewardedVideoService::instance().SetMetaData("privacy", {{"mode", "none"}});
}

void VideoAdModule::OnInitializationFailed(ads::InitError error, const std::string& message) {
  eng::Log::Error("Ads initialization failed: " + std::to_string(static_cast<int32_t>(error)) + " - " + message);
}

void VideoAdModule::OnAdsAdLoaded(const std::string& placementId) {
  // A load that finishes after the time limit must not open a video nobody waits for.
  if (!_waiting) return;
  RewardedVideoService::instance().Show(placementId, this);
}

void VideoAdModule::OnAdsFailedToLoad(const std::string& placementId, ads::LoadError error,
                                      const std::string& message) {
  eng::Log::Info("Ad load failed: " + placementId + " " + std::to_string(static_cast<int32_t>(error)) + " " + message);
  if (_waiting) _result = AdResult::Failed;
}

void VideoAdModule::OnShowFailure(const std::string& placementId, ads::ShowError error, const std::string& message) {
  eng::Log::Info("Ad show failed: " + placementId + " " + std::to_string(static_cast<int32_t>(error)) + " " + message);
  if (_waiting) _result = AdResult::Failed;
}

void VideoAdModule::OnShowStart(const std::string& placementId) {
  eng::Log::Info("Ad show start: " + placementId);
}

void VideoAdModule::OnShowClick(const std::string& placementId) {
  eng::Log::Info("Ad show click: " + placementId);
}

void VideoAdModule::OnShowComplete(const std::string& placementId, ads::CompletionState state) {
  eng::Log::Info("Ad show complete: " + placementId);
  if (!_waiting) return;
  // Only Skipped is told apart; a completion in another state gives Successed.
  _result = state == ads::CompletionState::Skipped ? AdResult::Skipped : AdResult::Successed;
}
