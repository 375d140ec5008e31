/*
 * Dates one local notification by the game clock and hands it to the manager, and relays focus
 * changes between the manager and registered handlers. While the component lives it holds the
 * IADVEndNotice slot, so ScheduleADV and UnscheduleADV can be reached without naming this class.
 */
#include "adventure/NotificationSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "savedata/GameClock.h"

void NotificationSystem::OnCreated() {
  SingletoneBehaviour::OnCreated();
  // A duplicate component that is not the singleton instance must not take the slot.
  if (instance() == this) IADVEndNotice::slot().Install(this);
}

void NotificationSystem::OnRemoved() {
  IADVEndNotice::slot().Uninstall(this);
  SingletoneBehaviour::OnRemoved();
}

void NotificationSystem::OnSystemReady() {
  if (!manager->initialized()) manager->Initialize();
}

void NotificationSystem::OnApplicationFocus(bool hasFocus) {
  manager->ApplicationFocusChanged(hasFocus);
}

void NotificationSystem::ScheduleADV(int32_t seconds) {
  const eng::sys::DateTime now = GameClock::Now();
  const eng::sys::DateTime date = now.AddSeconds(seconds);
  eng::Log::Info(
      eng::sys::Format("NotificationSystem.ScheduleADV: seconds:{0}, date:{1}, now:{2}", seconds, date, now));
  if (seconds == 0) {
    UnscheduleADV();
    return;
  }
  manager->Schedule(ADVNotificationID, LTX::LocalNotification_Title(), LTX::LocalNotification_Text(), date);
}

void NotificationSystem::UnscheduleADV() {
  eng::Log::Info(eng::sys::Format("NotificationSystem.UnscheduleADV: now:{0}", GameClock::Now()));
  // The call names no id, so a second kind of notification on this manager would have to reckon
  // with it.
  manager->CancelAll();
}

void NotificationSystem::RegisterApplicationFocusCallback(FocusHandler handler) {
  manager->onApplicationFocus.Add(std::move(handler));
}

void NotificationSystem::UnregisterApplicationFocusCallback(const FocusHandler& handler) {
  manager->onApplicationFocus.Remove(handler);
}
