// The seam every layer reaches up through: installed over the default, reset, scoped, self-installed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ProcessStatic.h"
#include "engine/core/Slot.h"

namespace {

// Slots are process statics, which live as long as the process: the tests' own are static too.
struct Greeter {
  virtual ~Greeter() = default;
  virtual int Id() const = 0;
};
struct Numbered : Greeter {
  explicit Numbered(int n) : n(n) {}
  int Id() const override { return n; }
  int n;
};

TEST(SlotTest, InstalledOverTheDefaultUntilTheResetOrNone) {
  static Numbered fallback(1);
  static eng::Slot<Greeter> slot(&fallback);
  EXPECT_EQ(slot.current()->Id(), 1);
  slot.Install(std::make_shared<Numbered>(2));
  EXPECT_EQ(slot.current()->Id(), 2);
  slot.Install(std::shared_ptr<Greeter>());
  EXPECT_EQ(slot.current()->Id(), 1);
  slot.Install(std::make_shared<Numbered>(3));
  eng::ResetProcessStatics();
  EXPECT_EQ(slot.current()->Id(), 1);

  static eng::Slot<Greeter> empty;
  EXPECT_EQ(empty.current(), nullptr);
  static Numbered registered(4);
  empty.Register(&registered);
  eng::ResetProcessStatics();
  EXPECT_EQ(empty.current(), &registered);
}

TEST(SlotTest, ScopedInstallsPutBackWhatTheyReplacedInnermostFirst) {
  static eng::Slot<Greeter> slot;
  auto outer = std::make_shared<Numbered>(1);
  slot.Install(outer);
  {
    eng::Slot<Greeter>::Scoped a(slot, std::make_shared<Numbered>(2));
    {
      Numbered third(3);
      eng::Slot<Greeter>::Scoped b(slot, &third);
      EXPECT_EQ(slot.current()->Id(), 3);
    }
    EXPECT_EQ(slot.current()->Id(), 2);
  }
  EXPECT_EQ(slot.current(), outer.get());
}

TEST(SlotTest, AnObjectUninstallsOnlyItself) {
  static eng::Slot<Greeter> slot;
  Numbered first(1), second(2);
  slot.Install(&first);
  slot.Install(&second);
  slot.Uninstall(&first);  // replaced already: the second stays
  EXPECT_EQ(slot.current(), &second);
  slot.Uninstall(&second);
  EXPECT_EQ(slot.current(), nullptr);
}

}  // namespace
