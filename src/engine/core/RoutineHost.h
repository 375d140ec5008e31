#pragma once
// Who interprets a routine's waits. The frame loop is one host; a game scheduler (the battle's) is another.
namespace eng {

class RoutineTask;
struct WaitRequest;

class IRoutineHost {
 public:
  // The task is suspending on `wait`. Return false to let the routine go on at once; throw to reject
  // the wait (the exception comes out of the routine's co_await).
  virtual bool Suspend(RoutineTask& task, WaitRequest& wait) = 0;
  // The routine ran to its end, normally or by an exception (task.error()).
  virtual void Ended(RoutineTask& task) = 0;

 protected:
  ~IRoutineHost() = default;
};

}  // namespace eng
