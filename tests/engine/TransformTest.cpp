/*
 * Checks the transform hierarchy and the rotations under it: lookup by path, reparenting, sibling
 * order, inherited activity and Euler angles. Structure is compared exactly, by pointer, index or
 * count, while coordinates and angles go through ExpectNear, because rotation brings float
 * rounding. The parent used for reparenting has an offset, a rotation and a scale at once, so
 * applying them in the wrong order would change the numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/test/EngineTest.h"

namespace {

using eng::GameObject;
using eng::Vector3;

class TransformTest : public eng::test::EngineTest {};

// Compares each axis as it stands, without wrapping angles: 350 has to come back as 350, not as
// -10.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, FindWalksDirectChildrenByExactNameSkippingEmptySegments) {
  auto* root = GameObject::Create("Root");
  auto* mover = GameObject::Create("Mover0", root->transform());
  auto* a = GameObject::Create("A", mover->transform());
  GameObject::Create("A", mover->transform());  // a second "A": the first wins
  a->SetActive(false);                          // inactive children are found
  EXPECT_EQ(root->transform()->Find("Mover0/"), mover->transform());
  EXPECT_EQ(root->transform()->Find("Mover0//A"), a->transform());
  // A path with no segments left to walk ends where it started.
  EXPECT_EQ(root->transform()->Find(""), root->transform());
  EXPECT_EQ(root->transform()->Find("A"), nullptr);  // not a direct child
  EXPECT_EQ(root->transform()->Find("Mover0/a"), nullptr);
  EXPECT_EQ(Find("Root/Mover0/A"), a);
}

TEST_F(TransformTest, SetParentKeepsOrDropsTheWorldPlacement) {
  auto* p = GameObject::Create("p");
  p->transform()->localPosition({10.f, 0.f, 0.f});
  p->transform()->localEulerAngles({0.f, 0.f, 90.f});
  p->transform()->localScale({2.f, 2.f, 2.f});
  auto* c = GameObject::Create("c");
  c->transform()->localPosition({10.f, 2.f, 0.f});
  c->transform()->SetParent(p->transform());
  ExpectNear(c->transform()->position(), {10.f, 2.f, 0.f});
  // Undoing the parent: minus its offset gives (0, 2, 0), turned back by 90° gives (2, 0, 0),
  // divided by its scale of 2 gives (1, 0, 0).
  ExpectNear(c->transform()->localPosition(), {1.f, 0.f, 0.f});
  // The local scale has become 0.5, to cancel the parent's 2.
  ExpectNear(c->transform()->lossyScale(), {1.f, 1.f, 1.f});

  auto* d = GameObject::Create("d");
  d->transform()->localPosition({1.f, 0.f, 0.f});
  d->transform()->SetParent(p->transform(), false);
  ExpectNear(d->transform()->localPosition(), {1.f, 0.f, 0.f});
  // The local position is kept, so the object moves: (1, 0, 0) scaled by 2, turned to (0, 2, 0),
  // plus the offset of 10.
  ExpectNear(d->transform()->position(), {10.f, 2.f, 0.f});
  ExpectNear(p->transform()->InverseTransformPoint({10.f, 2.f, 0.f}), {1.f, 0.f, 0.f});
  EXPECT_EQ(p->transform()->childCount(), 2);
  // Objects that gain a parent leave the scene's root list, so only p remains.
  EXPECT_EQ(engine().scenes().active()->roots.size(), 1u);
}

TEST_F(TransformTest, SiblingOrderAndReparentingIntoAnInactiveParent) {
  auto* p = GameObject::Create("p");
  auto* a = GameObject::Create("a", p->transform());
  auto* b = GameObject::Create("b", p->transform());
  auto* c = GameObject::Create("c", p->transform());
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(p->transform()->GetChild(0), c->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  // The order goes from c, a, b to c, b, a.
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(p->transform()->GetChild(1), b->transform());
  EXPECT_EQ(p->transform()->GetChild(2), a->transform());

  auto* off = GameObject::Create("off");
  off->SetActive(false);
  b->transform()->SetParent(off->transform());
  // Activity in the hierarchy depends on the ancestors too, while the object's own flag is
  // untouched by the move.
  EXPECT_FALSE(b->activeInHierarchy());
  EXPECT_TRUE(b->activeSelf());
  off->transform()->SetParent(off->transform()->GetChild(0));  // a cycle is refused
  EXPECT_EQ(off->transform()->parent(), nullptr);
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  // x keeps away from 90° and 270°, where y and z turn about the same axis and the three angles
  // are no longer unique.
  for (Vector3 e :
       {Vector3{0.f, 0.f, 0.f}, Vector3{30.f, 45.f, 60.f}, Vector3{10.f, 200.f, 300.f}, Vector3{350.f, 10.f, 0.f}}) {
    Vector3 back = eng::Quaternion::Euler(e).eulerAngles();
    ExpectNear(back, e);
  }
  // z, then x, then y
  ExpectNear(eng::Quaternion::Euler(0.f, 90.f, 0.f) * Vector3{1.f, 0.f, 0.f}, {0.f, 0.f, -1.f});
  // z turns (1, 0, 0) to (0, 1, 0), which x then turns to (0, 0, 1). With x first the result would
  // be (0, 1, 0).
  ExpectNear(eng::Quaternion::Euler(90.f, 0.f, 90.f) * Vector3{1.f, 0.f, 0.f}, {0.f, 0.f, 1.f});
}

}  // namespace
