#include "engine/core/ProcessStatic.h"

#include <vector>

namespace eng {
namespace {
// Statics live until the process ends, so the list never needs to forget one.
std::vector<ProcessStaticBase*>& Registry() {
  static std::vector<ProcessStaticBase*> registry;
  return registry;
}
}  // namespace

ProcessStaticBase::ProcessStaticBase() {
  Registry().push_back(this);
}

void ResetProcessStatics() {
  for (ProcessStaticBase* s : Registry()) s->Reset();
}

}  // namespace eng
