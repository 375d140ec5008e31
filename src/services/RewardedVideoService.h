#pragma once
// The rewarded-video advertising service. A desktop shows no adverts: this stand-in "plays" one for
// a set length on the game clock and reports the outcome the settings ask for, through the same
// listener calls a real service makes. Settings: `AdOutcome` (Grant, Skip, Fail, or Silent, which
// never reports), `AdSeconds` (the advert's length, default 3), `AdSupported` (default true).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ads {

enum class ShowError : int32_t { NotReady = 0, Internal = 1 };
enum class LoadError : int32_t { NoFill = 0, Internal = 1 };
enum class InitError : int32_t { Internal = 0, InvalidArgument = 1 };
enum class CompletionState : int32_t { Skipped = 0, Completed = 1, Unknown = 2 };

class IInitializationListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(InitError error, const std::string& message) = 0;

 protected:
  ~IInitializationListener() = default;
};

class ILoadListener {
 public:
  virtual void OnAdsAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdsFailedToLoad(const std::string& placementId, LoadError error, const std::string& message) = 0;

 protected:
  ~ILoadListener() = default;
};

class IShowListener {
 public:
  virtual void OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, CompletionState state) = 0;

 protected:
  ~IShowListener() = default;
};

}  // namespace ads

class RewardedVideoService {
 public:
  enum class Outcome : int32_t { Grant = 0, Skip = 1, Fail = 2, Silent = 3 };

  static RewardedVideoService& instance();

  bool isSupported() const;
  bool isInitialized() const { return initialized_; }
  // Completes in the next frame; listeners must outlive the report.
  void Initialize(const std::string& gameId, bool testMode, ads::IInitializationListener* listener);
  void SetMetaData(const std::string& name, const std::map<std::string, std::string>& entries);
  // Loaded (or, with the Fail outcome, failed) in the next frame.
  void Load(const std::string& placementId, ads::ILoadListener* listener);
  // Starts at once and completes after the advert's length of game time.
  void Show(const std::string& placementId, ads::IShowListener* listener);

  const std::map<std::string, std::string>& metaData(const std::string& name) const;
  int32_t shownCount() const { return shown_; }

 private:
  static Outcome OutcomeSetting();
  static float LengthSetting();
  void Schedule(double delaySeconds, std::function<void()> report);
  void Deliver();

  bool initialized_ = false;
  int32_t shown_ = 0;
  std::map<std::string, std::map<std::string, std::string>> metaData_;
};
