/*
 * Builds small trees of game objects and checks which nodes the search helpers reach, in what
 * order, and how they treat inactive and missing objects. The tree tests share a fixture whose
 * helpers create named nodes, optionally carrying a marker component, and turn found markers back
 * into names. A last test needs no scene: it checks value helpers for vectors, colours and text,
 * and one that sets an event's listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/test/EngineTest.h"
#include "foundation/ColorExtension.h"
#include "foundation/LstringExtension.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/TransformExtension.h"
#include "foundation/UIEventExtension.h"
#include "foundation/Utility.h"
#include "foundation/Vector2Extension.h"

namespace {

class Marker : public eng::Behaviour {
  ENG_COMPONENT(Marker)
};

class SceneObjectExtensionTest : public eng::test::EngineTest {
 protected:
  // A null parent makes a root. Children are created in call order, and the expected lists below
  // rely on that order.
  eng::GameObject* Node(const char* name, eng::GameObject* parent, bool marked) {
    auto* go = eng::GameObject::Create(name, parent ? parent->transform() : nullptr);
    if (marked) go->AddComponent<Marker>();
    return go;
  }
  // Keeps the order of the search result, so comparing names checks the visiting order as well as
  // the set.
  static std::vector<std::string> Names(const std::vector<Marker*>& markers) {
    std::vector<std::string> out;
    for (const Marker* m : markers) out.push_back(m->gameObject()->name());
    return out;
  }
};

TEST_F(SceneObjectExtensionTest, ShallowSearchStopsAtTheFirstMarkedNodeOfEachBranch) {
  auto* root = Node("Root", nullptr, true);
  auto* a = Node("A", root, true);
  Node("A1", a, true);  // hidden by A
  auto* b = Node("B", root, false);
  auto* b1 = Node("B1", b, false);
  Node("B1a", b1, true);
  Node("B2", b, true);
  // B is switched off after its children exist. The shallow search still goes through it and finds
  // B1a and B2, while the search with false skips the whole branch.
  b->SetActive(false);
  Node("C", root, true);
  // Root carries a marker but is not in the result, because the shallow search starts at the
  // children. A ends its own branch, so A1 is left out.
  EXPECT_EQ(Names(SceneObjectExtension::GetComponentsInChildrenShallow<Marker>(root)),
            (std::vector<std::string>{"A", "B1a", "B2", "C"}));
  EXPECT_EQ(Names(SceneObjectExtension::GetComponentsInChildrenWithThis<Marker>(root, false)),
            (std::vector<std::string>{"Root", "A", "A1", "C"}));
  EXPECT_EQ(Names(SceneObjectExtension::GetComponentsInChildrenWithThis<Marker>(root, true)),
            (std::vector<std::string>{"Root", "A", "A1", "B1a", "B2", "C"}));
}

TEST_F(SceneObjectExtensionTest, LookupsUpAndDown) {
  auto* root = Node("Root", nullptr, true);
  auto* mid = Node("Mid", root, false);
  auto* leaf = Node("Leaf", mid, true);
  mid->SetActive(false);
  // The search starts at the parent: Leaf's own marker is passed over, and the inactive, unmarked
  // Mid does not stop the climb to Root.
  EXPECT_EQ(SceneObjectExtension::GetComponentInParentWithInActive<Marker>(leaf), root->GetComponent<Marker>());
  EXPECT_EQ(SceneObjectExtension::GetComponentInParentWithInActive<Marker>(root), nullptr);
  EXPECT_EQ(SceneObjectExtension::GetComponentAsSafe<Marker>(nullptr), nullptr);
  EXPECT_EQ(SceneObjectExtension::GetComponentAsSafe<Marker>(mid), nullptr);
  Marker* added = SceneObjectExtension::GetOrAddComponent<Marker>(mid);
  // The second call finds the marker added by the first instead of adding another.
  EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<Marker>(mid), added);

  Node("Other", root, false);
  auto* deep = Node("Target", Node("Deep", root->transform()->Find("Other")->gameObject(), false), true);
  EXPECT_EQ(TransformExtension::FindRecursive(root->transform(), "Leaf"), leaf->transform());
  // The path may begin at any depth: Deep is a child of Other, not of Root.
  EXPECT_EQ(TransformExtension::FindRecursive(root->transform(), "Deep/Target"), deep->transform());
  EXPECT_EQ(TransformExtension::FindRecursive(root->transform(), "Nowhere"), nullptr);
  EXPECT_EQ(TransformExtension::GetGameObjectIfFound(root->transform(), "Mid/Leaf"), leaf);
  EXPECT_EQ(TransformExtension::GetGameObjectIfFound(root->transform(), "Leaf"), nullptr);  // not direct
  EXPECT_EQ(TransformExtension::GetComponentIfFound<Marker>(root->transform(), "Mid/Leaf"),
            leaf->GetComponent<Marker>());
  EXPECT_EQ(TransformExtension::HirarchyPath(leaf->transform()), "Root/Mid/Leaf");
  EXPECT_EQ(Utility::MakeHierarchyPath(root->transform()), "Root");
}

TEST(ValueExtensionTest, VectorsColoursTextsAndListeners) {
  const eng::Vector2 v{1.f, 2.f};
  EXPECT_EQ(Vector2Extension::FlipX(v), (eng::Vector2{-1.f, 2.f}));
  EXPECT_EQ(Vector2Extension::FlipY(v), (eng::Vector2{1.f, -2.f}));
  EXPECT_EQ(Vector2Extension::FlipX(v, false), v);
  EXPECT_EQ(Vector2Extension::Flip(v, true, true), (eng::Vector2{-1.f, -2.f}));

  const eng::Color c{0.5f, 0.25f, 1.f, 0.5f};
  EXPECT_EQ(ColorExtension::ZeroAlpha(c).a, 0.f);
  EXPECT_EQ(ColorExtension::Opaque(c).a, 1.f);
  // The factor leaves alpha alone: 0.25 becomes 0.125 while alpha stays 0.5. These values are
  // exact in binary, so plain equality works.
  EXPECT_EQ(ColorExtension::MulRGB(c, 0.5f), (eng::Color{0.25f, 0.125f, 0.5f, 0.5f}));

  EXPECT_EQ(LstringExtension::Split(MasterData::Lstring("a,,b,", "x"), ','),
            (std::vector<std::string>{"a", "", "b", ""}));

  eng::UIEvent<> click;
  int first = 0;
  int second = 0;
  UIEventExtension::SetListener(click, [&] { ++first; });
  // Setting a listener replaces the earlier one, so one Invoke runs the second lambda alone.
  UIEventExtension::SetListener(click, [&] { ++second; });
  click.Invoke();
  EXPECT_EQ(click.listenerCount(), 1u);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
