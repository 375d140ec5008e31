#pragma once
// The four root records of the save files; the save store calls OnLoad after reading one from its file.
class ISaveData {
 public:
  virtual ~ISaveData() = default;
  virtual void OnLoad() = 0;
};
