#pragma once
// Callables that compare by object and method: `Delegate<bool()>::Bind<&Dialog::OnPushBackKey>(this)`
// equals every other binding of the same method on the same object, so handlers can be removed by
// naming them again. A lambda delegate equals only its own copies.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  Delegate(F f)  // NOLINT: lambdas convert implicitly
      : fn_(std::make_shared<std::function<R(Args...)>>(std::move(f))) {}

  template <auto Method, class T>
  static Delegate Bind(T* object) {
    Delegate d;
    d.object_ = object;
    d.thunk_ = &Thunk<Method, T>;
    return d;
  }

  R operator()(Args... args) const {
    if (thunk_) return thunk_(object_, std::forward<Args>(args)...);
    return (*fn_)(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return thunk_ != nullptr || fn_ != nullptr; }
  // The object a bound method belongs to (none for lambdas).
  void* object() const { return object_; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (a.thunk_ || b.thunk_) return a.object_ == b.object_ && a.thunk_ == b.thunk_;
    return a.fn_ == b.fn_;
  }

 private:
  template <auto Method, class T>
  static R Thunk(void* object, Args... args) {
    return (static_cast<T*>(object)->*Method)(std::forward<Args>(args)...);
  }

  void* object_ = nullptr;
  R (*thunk_)(void*, Args...) = nullptr;
  std::shared_ptr<std::function<R(Args...)>> fn_;
};

// A multicast event: handlers run in the order they were added, over a snapshot (a handler may add
// or remove handlers).
template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;
  void Add(Handler h) { handlers_.push_back(std::move(h)); }
  // Removes the first equal handler; false when none.
  bool Remove(const Handler& h) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (*it == h) {
        handlers_.erase(it);
        return true;
      }
    }
    return false;
  }
  bool Contains(const Handler& h) const {
    for (const auto& x : handlers_) {
      if (x == h) return true;
    }
    return false;
  }
  void Clear() { handlers_.clear(); }
  size_t count() const { return handlers_.size(); }
  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    auto snapshot = handlers_;
    for (const auto& h : snapshot) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

// The listener list of a UI control (a button's onClick, a toggle's onValueChanged).
template <class... Args>
class UIEvent {
 public:
  using Listener = Delegate<void(Args...)>;
  void AddListener(Listener l) { event_.Add(std::move(l)); }
  void RemoveListener(const Listener& l) { event_.Remove(l); }
  void RemoveAllListeners() { event_.Clear(); }
  size_t listenerCount() const { return event_.count(); }
  void Invoke(Args... args) const { event_.Invoke(args...); }

 private:
  Event<Args...> event_;
};

}  // namespace eng
