#include "app/IAchievementScreen.h"

namespace {
// Fixed for the whole process by the static initialiser that registers it, like the component types.
IAchievementScreen::Maker& RegisteredMaker() {
  static IAchievementScreen::Maker maker = nullptr;
  return maker;
}
}  // namespace

bool IAchievementScreen::RegisterMaker(Maker maker) {
  RegisteredMaker() = maker;
  return true;
}

std::shared_ptr<IAchievementScreen> IAchievementScreen::Make() {
  const Maker maker = RegisteredMaker();
  return maker ? maker() : nullptr;
}
