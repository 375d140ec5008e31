#pragma once
// The one shape in which a lower layer reaches an implementation that lives above it, and in which
// tests replace a facility: a process-wide slot for an implementation of the interface I. current()
// is the installed one, else the process default (the machine's clock, the disk, or what a static
// initialiser of the higher layer registered), else none. The test fixture's reset of the process
// statics takes the installed one out again; a Scoped install puts back what it replaced.
//
// Each interface owns its slot through a function-local static (`static eng::Slot<I>& slot()`), so a
// static initialiser in another file can register with it before anything else runs.
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/ProcessStatic.h"

namespace eng {

template <class I>
class Slot {
 public:
  Slot() = default;
  explicit Slot(I* processDefault) : default_(processDefault) {}
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  I* current() const { return *installed_ ? installed_->get() : default_; }

  // Owned by the slot until replaced; none puts back the default.
  void Install(std::shared_ptr<I> impl) { *installed_ = std::move(impl); }
  void Install(std::nullptr_t) { installed_->reset(); }
  // Not owned: an object that installs itself while it exists, and uninstalls when it goes.
  void Install(I* impl) { *installed_ = std::shared_ptr<I>(std::shared_ptr<I>(), impl); }
  // Takes `impl` out only when it is still the one installed.
  void Uninstall(const I* impl) {
    if (installed_->get() == impl) installed_->reset();
  }
  // The default for the whole process, which no reset takes out. Returns true, so that a static
  // initialiser can register it.
  bool Register(I* processDefault) {
    default_ = processDefault;
    return true;
  }

  // Installs for the scope of a test, then puts back what was installed before.
  class [[nodiscard]] Scoped {
   public:
    Scoped(Slot& slot, std::shared_ptr<I> impl) : slot_(slot), previous_(*slot.installed_) {
      slot.Install(std::move(impl));
    }
    Scoped(Slot& slot, I* impl) : slot_(slot), previous_(*slot.installed_) { slot.Install(impl); }
    ~Scoped() { *slot_.installed_ = std::move(previous_); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    Slot& slot_;
    std::shared_ptr<I> previous_;
  };

 private:
  I* default_ = nullptr;
  ProcessStatic<std::shared_ptr<I>> installed_;
};

}  // namespace eng
