#include "services/SocialPosting.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

SocialPosting& SocialPosting::instance() {
  static eng::ProcessStatic<SocialPosting> kit;
  return *kit;
}

void SocialPosting::Init() {
  initialized_ = true;
}

void SocialPosting::RestoreSession() {
  eng::Log::Write(eng::LogLevel::Info, "social", "no stored session");
}
