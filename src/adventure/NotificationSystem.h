#pragma once
// The adventure-end notification, through the local-notification facility. It is the notice the
// adventure record schedules, and passes the application's focus changes on to the adventure scene.
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "foundation/SingletoneBehaviour.h"
#include "savedata/IADVEndNotice.h"
#include "services/LocalNotification.h"

class NotificationSystem : public SingletoneBehaviour<NotificationSystem>, public IADVEndNotice {
  ENG_COMPONENT(NotificationSystem)

 public:
  static constexpr int32_t ADVNotificationID = 1;
  using FocusHandler = eng::Delegate<void(bool)>;

  LocalNotification* manager = &LocalNotification::instance();

  // Due that many seconds from the game clock's now; 0 cancels instead.
  void ScheduleADV(int32_t seconds) override;
  void UnscheduleADV() override;
  void RegisterApplicationFocusCallback(FocusHandler handler);
  void UnregisterApplicationFocusCallback(const FocusHandler& handler);

 protected:
  void OnCreated() override;
  void OnRemoved() override;
  void OnSystemReady() override;
  void OnApplicationFocus(bool hasFocus) override;
};
