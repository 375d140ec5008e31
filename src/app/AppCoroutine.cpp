/*
 * Starts and stops routines on the one shared instance; without it Run logs an error and returns
 * an empty handle, and Stop does nothing.
 */
#include "app/AppCoroutine.h"

#include "engine/core/Log.h"

eng::Coroutine AppCoroutine::Run(eng::Routine routine) {
  AppCoroutine* host = instance();
  if (host == nullptr) {
    eng::Log::Error("AppCoroutine.Run: no AppCoroutine instance");
    return {};
  }
  return host->StartCoroutine(std::move(routine));
}

void AppCoroutine::Stop(const eng::Coroutine& handle) {
  if (AppCoroutine* host = instance()) host->StopCoroutine(handle);
}
