#pragma once
// Identity of every engine object: a never-reused instance id, a name, and a slot in the object table
// whose generation changes when the object is really destroyed (what eng::Ref checks).
#include <cstdint>
#include <string>

namespace eng {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int32_t GetInstanceID() const { return instanceId_; }
  const std::string& name() const { return name_; }
  void name(std::string n) { name_ = std::move(n); }

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

  // True while `slot` still holds the object that had `generation`.
  static bool IsAlive(uint32_t slot, uint32_t generation);

 protected:
  Object();
  explicit Object(std::string name);

 private:
  int32_t instanceId_;
  uint32_t slot_;
  uint32_t generation_;
  std::string name_;
};

}  // namespace eng
