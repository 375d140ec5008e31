// The engine's frame loop as a front end drives it: the frames it asks for, and OnApplicationQuit
// however the loop ends.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/test/EngineTest.h"

namespace {

class QuitListener : public eng::Behaviour {
  ENG_COMPONENT(QuitListener)

 public:
  int quits = 0;
  int quitFrame = 0;

 protected:
  void OnApplicationQuit() override {
    ++quits;
    quitFrame = eng::Time::frameCount();
  }
};

// Asks for each planned count in turn, then for none; it quits the application in `quitAt`.
class PlannedDriver final : public eng::FrameDriver {
 public:
  PlannedDriver(std::vector<int64_t> plan, int quitAt) : plan_(std::move(plan)), quitAt_(quitAt) {}
  int64_t NextFrames() override {
    ++asked;
    if (next_ == plan_.size()) return 0;
    return plan_[next_++];
  }
  void BeforeFrame() override {
    ++frames;
    if (frames == quitAt_) eng::InputQueue::Quit();
  }

  int asked = 0;
  int frames = 0;

 private:
  std::vector<int64_t> plan_;
  size_t next_ = 0;
  int quitAt_;
};

class FrameLoopTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    listener = eng::GameObject::Create("Listener")->AddComponent<QuitListener>();
  }
  QuitListener* listener = nullptr;
};

TEST_F(FrameLoopTest, RunsTheFramesAskedForThenHearsOfTheQuit) {
  PlannedDriver driver({2, 0, 3}, -1);
  engine().Run(driver);
  // A request for no frames ends the loop: the 3 are never run.
  EXPECT_EQ(driver.frames, 2);
  EXPECT_EQ(driver.asked, 2);
  EXPECT_EQ(listener->quits, 1);
  EXPECT_FALSE(eng::Application::quitRequested());
}

TEST_F(FrameLoopTest, AQuitInAFrameEndsTheLoopAndReachesOnApplicationQuit) {
  // The quit is queued in frame 3 and taken in that frame's platform events.
  PlannedDriver driver({100}, 3);
  engine().Run(driver);
  EXPECT_TRUE(eng::Application::quitRequested());
  EXPECT_EQ(driver.frames, 3);
  EXPECT_EQ(driver.asked, 1);
  EXPECT_EQ(listener->quits, 1);
  EXPECT_EQ(listener->quitFrame, 3);
}

}  // namespace
