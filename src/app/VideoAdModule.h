#pragma once
// The rewarded-video module over the advertising service: loads the placement "rewardedVideo",
// shows it when loaded and takes the outcome from the service's reports. A service that does not
// report within the time limit counts as a failed show.
#include <string>

#include "app/IAdModule.h"
#include "services/RewardedVideoService.h"

class VideoAdModule : public IAdModule,
                      public ads::IInitializationListener,
                      public ads::ILoadListener,
                      public ads::IShowListener {
 public:
  static constexpr const char* adUnitId = "rewardedVideo";
  static constexpr bool testMode = false;
  // Game seconds a load and show may take before the try counts as failed.
  static constexpr float kNoAnswerSeconds = 60.f;

  bool ready() const override;
  AdResult result() const override { return _result; }
  void Initialize() override;
  eng::Routine CoSystemSetup() override;
  eng::Routine CoShow() override;
  void Cleanup() override {}

  void OnInitializationComplete() override;
  void OnInitializationFailed(ads::InitError error, const std::string& message) override;
  void OnAdsAdLoaded(const std::string& placementId) override;
  void OnAdsFailedToLoad(const std::string& placementId, ads::LoadError error, const std::string& message) override;
  void OnShowFailure(const std::string& placementId, ads::ShowError error, const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, ads::CompletionState state) override;

 private:
  static std::string AdvertiserId();

  AdResult _result = AdResult::None;
  // Reports count only while a show waits for them.
  bool _waiting = false;
};
