/*
 * Checks when two delegates are equal and how an event uses that to remove handlers. Bound methods
 * compare by object and method, while a lambda's delegate equals its own copies. So a bound method
 * can be removed with a freshly built delegate, but a lambda's delegate has to be kept for that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Delegate.h"

namespace {

struct Handler {
  int calls = 0;
  bool OnKey() {
    ++calls;
    return true;
  }
  bool Other() { return false; }
  void OnValue(int v) { calls += v; }
};

TEST(DelegateTest, BoundMethodsCompareByObjectAndMethod) {
  Handler a, b;
  using D = eng::Delegate<bool()>;
  EXPECT_TRUE(D::Bind<&Handler::OnKey>(&a) == D::Bind<&Handler::OnKey>(&a));
  EXPECT_FALSE(D::Bind<&Handler::OnKey>(&a) == D::Bind<&Handler::OnKey>(&b));
  EXPECT_FALSE(D::Bind<&Handler::OnKey>(&a) == D::Bind<&Handler::Other>(&a));
  EXPECT_TRUE(D::Bind<&Handler::OnKey>(&a)());
  EXPECT_EQ(a.calls, 1);

  D lambda = [] { return false; };
  D copy = lambda;
  D other = [] { return false; };
  EXPECT_TRUE(lambda == copy);
  EXPECT_FALSE(lambda == other);
  EXPECT_FALSE(lambda == D::Bind<&Handler::OnKey>(&a));
}

TEST(DelegateTest, EventRemovesTheFirstEqualHandlerAndInvokesOverASnapshot) {
  Handler h;
  eng::Event<int> ev;
  using D = eng::Event<int>::Handler;
  std::vector<int> seen;
  D late = [&](int v) { seen.push_back(-v); };
  ev.Add(D::Bind<&Handler::OnValue>(&h));
  ev.Add([&](int v) {
    seen.push_back(v);
    ev.Add(late);  // added during the call: runs from the next invoke on
  });
  ev.Add(D::Bind<&Handler::OnValue>(&h));
  ev.Invoke(2);
  // OnValue is in the list twice, so 2 + 2 = 4.
  EXPECT_EQ(h.calls, 4);
  EXPECT_EQ(seen, std::vector<int>{2});
  EXPECT_TRUE(ev.Remove(D::Bind<&Handler::OnValue>(&h)));
  // Four handlers after the call, less one of the two equal ones.
  EXPECT_EQ(ev.count(), 3u);
  EXPECT_TRUE(ev.Remove(late));
  EXPECT_FALSE(ev.Remove(late));
}

}  // namespace
