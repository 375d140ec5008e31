#pragma once
// Position in the tree and in space. Every GameObject has exactly one, as its first component;
// it owns the object's children.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class Transform : public Component {
  ENG_COMPONENT(Transform)

 public:
  ~Transform() override;

  Transform* parent() const { return parent_; }
  Transform* root() const;
  // Without worldPositionStays the local position, rotation and scale are kept as they are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform* ancestor) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // "A/B": each segment is the first direct child of that exact name, inactive ones included;
  // empty segments are skipped. None when a segment is missing.
  Transform* Find(std::string_view path) const;

  Vector3 localPosition() const { return localPosition_; }
  void localPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void localRotation(Quaternion q) { localRotation_ = q; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void localEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
  Vector3 localScale() const { return localScale_; }
  void localScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void position(Vector3 world);
  Quaternion rotation() const;
  void rotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void eulerAngles(Vector3 degrees) { rotation(Quaternion::Euler(degrees)); }
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 protected:
  Transform() = default;

 private:
  friend class GameObject;
  friend struct ObjectLife;

  std::vector<std::unique_ptr<GameObject>> children_;
  Transform* parent_ = nullptr;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1.f, 1.f, 1.f};
};

}  // namespace eng
