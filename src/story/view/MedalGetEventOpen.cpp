// The records' medal checks run the event-open check for a medal gain through this.
#include "app/AppCoroutine.h"
#include "savedata/IMedalEventOpen.h"
#include "story/EventUtility.h"

namespace {

class MedalGetEventOpen final : public IMedalEventOpen {
 public:
  eng::Routine CoCheckEventOpen() override {
    return EventUtility::CoCheckEventOpen(EventUtility::OpenTimming::MedalGet, MasterEnum::Event::None);
  }
  void StartCheckEventOpen() override { AppCoroutine::Run(CoCheckEventOpen()); }
};

MedalGetEventOpen kMedalGetEventOpen;
[[maybe_unused]] const bool kRegistered = IMedalEventOpen::slot().Register(&kMedalGetEventOpen);

}  // namespace
