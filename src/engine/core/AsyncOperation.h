#pragma once
// A load that completes in a later frame (scene loads, resource requests). Routines can co_await it.
namespace eng {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.f : 0.f; }

  // For the engine: marks completion.
  void Complete() { done_ = true; }

 private:
  bool done_ = false;
};

}  // namespace eng
