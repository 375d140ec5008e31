#pragma once
// Process-wide state that tests can put back to its initial value.
// Every `instance` slot, `current` record, start parameter and flag of the game is one of these;
// eng::ResetProcessStatics() restores them all (the test fixture calls it after each test).
#include <functional>
#include <utility>

namespace eng {

class ProcessStaticBase {
 public:
  virtual void Reset() = 0;

 protected:
  ProcessStaticBase();
  ~ProcessStaticBase() = default;
  ProcessStaticBase(const ProcessStaticBase&) = delete;
  ProcessStaticBase& operator=(const ProcessStaticBase&) = delete;
};

void ResetProcessStatics();

template <class T>
class ProcessStatic final : public ProcessStaticBase {
 public:
  ProcessStatic() : init_([] { return T{}; }), value_(init_()) {}
  explicit ProcessStatic(T initial) : init_([initial] { return initial; }), value_(init_()) {}
  explicit ProcessStatic(std::function<T()> init) : init_(std::move(init)), value_(init_()) {}

  void Reset() override { value_ = init_(); }

  T& get() { return value_; }
  const T& get() const { return value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  ProcessStatic& operator=(T v) {
    value_ = std::move(v);
    return *this;
  }

 private:
  std::function<T()> init_;
  T value_;
};

}  // namespace eng
