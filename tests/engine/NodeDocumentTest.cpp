/*
 * Checks how JSON documents become trees of game objects, how those trees are cloned and how bad
 * documents are refused. A test overlays text in the asset store under a path; loading that path
 * builds an inactive template, fills component fields by name through Fields, and resolves "@"
 * paths inside the tree and "asset:" references to other assets. Instantiate then copies the
 * template into the live scene, where its hooks first run. Loaded assets are kept by path, so the
 * tests unload a loaded result before they overlay new text on the same path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/test/EngineTest.h"
#include "engine/ui/RectTransform.h"

namespace {

// On is 3, not 1, so the test can tell the enumerator's value from its position.
enum class DocMode : int32_t { Off = 0, On = 3 };

// Mixes numbers, text, vectors, an enum, references, lists, a nested record and an asset, so one
// document can exercise them together. Defaults such as 100 for _radius differ from the document's
// 2.5, so a skipped field would show.
class DocWidget : public eng::Behaviour {
  ENG_COMPONENT(DocWidget)

 public:
  // Not a component: its own Fields matches the keys of the nested "_inner" object to these
  // members.
  struct Inner {
    int32_t a = 0;
    std::vector<float> weights;
    void Fields(eng::FieldVisitor& f) {
      f("a", a);
      f("weights", weights);
    }
  };

  int32_t _count = 0;
  float _radius = 100.f;
  std::string _label;
  eng::Vector3 _offset{};
  eng::Color _tint{};
  DocMode _mode = DocMode::Off;
  eng::Ref<eng::GameObject> _target;
  DocWidget* _peer = nullptr;
  std::vector<eng::Ref<eng::GameObject>> _items;
  Inner _inner;
  eng::TextAsset* _text = nullptr;
  // Counts OnCreated calls. It is not listed in Fields, so a document has no key to set it by.
  int created = 0;

  // These names are the keys a document may use. An unlisted key makes the load fail, as "_cuont"
  // does below, while a listed key that is left out keeps its value, as "_label" does in the
  // prefab test.
  void Fields(eng::FieldVisitor& f) override {
    f("_count", _count);
    f("_radius", _radius);
    f("_label", _label);
    f("_offset", _offset);
    f("_tint", _tint);
    f("_mode", _mode);
    f("_target", _target);
    f("_peer", _peer);
    f("_items", _items);
    f("_inner", _inner);
    f("_text", _text);
  }

 protected:
  void OnCreated() override { ++created; }
};

class NodeDocumentTest : public eng::test::EngineTest {
 protected:
  void Overlay(const std::string& path, const std::string& text) { eng::AssetStore::instance().Overlay(path, text); }
};

// References are paths from the root: "@" is the root itself, "@Body/Button" a node, and
// "@Body/Button:DocWidget" a component on that node. The root's fields point at nodes that come
// later in the text, so they can be resolved only once those nodes exist.
const char* kWindow = R"({ "$type": "GameObject", "name": "Window", "layer": "UI",
  "components": [ { "type": "DocWidget", "_count": 7, "_radius": 2.5, "_label": "hi", "_offset": [1, 2],
                    "_tint": [0, 0, 0, 0.5], "_mode": 3, "_target": "@Body/Button", "_peer": "@Body/Button:DocWidget",
                    "_items": ["@Body", null, "@"], "_inner": { "a": 4, "weights": [0.5, 1] },
                    "_text": "asset:Text/rights" } ],
  "children": [
    { "name": "Body", "active": false, "tag": "Panel", "transform": { "pos": [0, 10, 0], "rot": [0, 0, 90], "scale": [2, 2, 2] },
      "children": [ { "name": "Button", "rect": { "anchorMin": [0, 0], "size": [300, 80] },
                      "components": [ { "type": "DocWidget", "enabled": false } ] } ] } ] })";

TEST_F(NodeDocumentTest, TemplateIsBuiltWithFieldsReferencesAndNoHooks) {
  // Has to be in the store before the window loads, because "_text" refers to it and a missing
  // asset fails the whole load.
  eng::AssetStore::instance().Overlay("Text/rights", "All rights reserved.", ".txt");
  Overlay("Templates/Window", kWindow);
  auto* root = eng::Resources::Load<eng::GameObject>("Templates/Window");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 0);
  EXPECT_FALSE(root->activeInHierarchy());  // templates are never active
  auto* w = root->GetComponent<DocWidget>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->created, 0);
  EXPECT_EQ(root->layer(), eng::LayerMask::NameToLayer("UI"));
  EXPECT_EQ(w->_count, 7);
  EXPECT_EQ(w->_radius, 2.5f);
  EXPECT_EQ(w->_label, "hi");
  // The document gives two numbers, so z stays 0.
  EXPECT_EQ(w->_offset, (eng::Vector3{1.f, 2.f, 0.f}));
  EXPECT_EQ(w->_tint, (eng::Color{0.f, 0.f, 0.f, 0.5f}));
  EXPECT_EQ(w->_mode, DocMode::On);
  eng::Transform* body = root->transform()->Find("Body");
  eng::Transform* button = root->transform()->Find("Body/Button");
  ASSERT_TRUE(body && button);
  EXPECT_FALSE(body->gameObject()->activeSelf());
  EXPECT_EQ(body->tag(), "Panel");
  EXPECT_EQ(body->localPosition(), (eng::Vector3{0.f, 10.f, 0.f}));
  EXPECT_NEAR(body->localEulerAngles().z, 90.f, 1e-3f);
  // A node with a "rect" entry gets a RectTransform as its transform.
  auto* rect = dynamic_cast<eng::RectTransform*>(button);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->sizeDelta(), (eng::Vector2{300.f, 80.f}));
  EXPECT_EQ(rect->anchorMin(), (eng::Vector2{0.f, 0.f}));
  EXPECT_EQ(w->_target.get(), button->gameObject());
  EXPECT_EQ(w->_peer, button->GetComponent<DocWidget>());
  EXPECT_FALSE(w->_peer->enabled());
  // The null entry keeps its place as an empty reference, so the list still has three items.
  ASSERT_EQ(w->_items.size(), 3u);
  EXPECT_EQ(w->_items[0].get(), body->gameObject());
  EXPECT_EQ(w->_items[1].get(), nullptr);
  EXPECT_EQ(w->_items[2].get(), root);
  EXPECT_EQ(w->_inner.a, 4);
  EXPECT_EQ(w->_inner.weights, (std::vector<float>{0.5f, 1.f}));
  ASSERT_NE(w->_text, nullptr);
  EXPECT_EQ(w->_text->text(), "All rights reserved.");
  EXPECT_EQ(eng::Resources::Load<eng::GameObject>("Templates/Window"), root);  // kept by path
  // Two loads but one file read: the second was answered with the kept object.
  EXPECT_EQ(eng::AssetStore::instance().fileLoads("Templates/Window"), 1);
}

TEST_F(NodeDocumentTest, InstantiateRemapsInnerReferencesAndRunsHooksInside) {
  eng::AssetStore::instance().Overlay("Text/rights", "r", ".txt");
  Overlay("Templates/Window", kWindow);
  auto* tmpl = eng::Resources::Load<eng::GameObject>("Templates/Window");
  ASSERT_NE(tmpl, nullptr);
  auto* outside = eng::GameObject::Create("outside");
  // This entry was null in the document. Pointing it at an object outside the tree shows what
  // cloning does with such a reference.
  tmpl->GetComponent<DocWidget>()->_items[1] = outside;

  eng::GameObject* clone = eng::Instantiate(tmpl);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name(), "Window(Clone)");
  EXPECT_TRUE(clone->activeInHierarchy());
  auto* w = clone->GetComponent<DocWidget>();
  EXPECT_EQ(w->created, 1);  // created inside Instantiate
  eng::Transform* button = clone->transform()->Find("Body/Button");
  ASSERT_NE(button, nullptr);
  // The clone's references lead to its own Button, not the template's, so work on one copy does
  // not reach the other.
  EXPECT_EQ(w->_target.get(), button->gameObject());
  EXPECT_EQ(w->_peer, button->GetComponent<DocWidget>());
  EXPECT_EQ(w->_items[0].get(), clone->transform()->Find("Body")->gameObject());
  EXPECT_EQ(w->_items[1].get(), outside);  // outside the clone: kept
  EXPECT_EQ(w->_items[2].get(), clone);
  EXPECT_EQ(w->_text, tmpl->GetComponent<DocWidget>()->_text);  // assets are shared
  EXPECT_EQ(w->_inner.weights, (std::vector<float>{0.5f, 1.f}));
  // Activating the clone's root is not enough here: OnCreated needs every parent active too.
  EXPECT_EQ(button->GetComponent<DocWidget>()->created, 0);  // under the inactive Body
  EXPECT_FALSE(button->GetComponent<DocWidget>()->enabled());
  EXPECT_NE(dynamic_cast<eng::RectTransform*>(button), nullptr);

  // A live node cloned beside itself: the typed form returns the clone's component.
  DocWidget* twin = eng::Instantiate(w, clone->transform());
  ASSERT_NE(twin, nullptr);
  EXPECT_NE(twin, w);
  EXPECT_EQ(twin->gameObject()->transform()->parent(), clone->transform());
  // The twin sits inside the tree it was copied from, yet its target lies in its own subtree.
  EXPECT_EQ(twin->_target.get(), twin->transform()->Find("Body/Button")->gameObject());
}

TEST_F(NodeDocumentTest, PrefabsAreClonedInPlaceWithOverrides) {
  Overlay("Layouts/Common/ButtonM", R"({"$type": "GameObject", "name": "ButtonM",
      "components": [{"type": "DocWidget", "_count": 1, "_label": "base"}],
      "children": [{"name": "Label"}]})");
  // Both children use the same prefab. The first gives it a new name and another _count, the
  // second keeps the name and switches the node off.
  Overlay("Templates/Dialog", R"({"$type": "GameObject", "name": "Dialog", "children": [
      {"name": "YesButton", "prefab": "Layouts/Common/ButtonM", "components": [{"type": "DocWidget", "_count": 2}]},
      {"prefab": "Layouts/Common/ButtonM", "active": false}]})");
  auto* dialog = eng::Resources::Load<eng::GameObject>("Templates/Dialog");
  ASSERT_NE(dialog, nullptr);
  eng::Transform* yes = dialog->transform()->Find("YesButton");
  ASSERT_NE(yes, nullptr);
  // A component listed beside "prefab" changes the prefab's component of that type and does not
  // add a second. Only the given keys change: _count goes from 1 to 2 and _label stays "base".
  EXPECT_EQ(yes->GetComponents<DocWidget>().size(), 1u);
  EXPECT_EQ(yes->GetComponent<DocWidget>()->_count, 2);
  EXPECT_EQ(yes->GetComponent<DocWidget>()->_label, "base");
  EXPECT_NE(yes->Find("Label"), nullptr);
  // With no name of its own, the node takes the prefab's.
  eng::Transform* second = dialog->transform()->Find("ButtonM");
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST_F(NodeDocumentTest, ErrorsNameTheFileAndTheNodePathAndGiveNothing) {
  // The expected text is a part of the error message; an empty one means that the document must
  // load without errors.
  struct Case {
    const char* document;
    const char* expected;
  };
  // Nodes are named by their path from the root, so a problem in child B of A reads "A/B", and a
  // node without a name appears as "GameObject". The number 1e400 is beyond the largest double,
  // about 1.8e308, and is refused instead of becoming infinity.
  const Case cases[] = {
      {R"({"$type": "GameObject", "name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
       "node \"A/B\": unknown component type \"Nope\""},
      {R"({"$type": "GameObject", "name": "A", "components": [{"type": "DocWidget", "_cuont": 1}]})",
       "node \"A\": unknown field \"_cuont\" of DocWidget"},
      {R"({"$type": "GameObject", "name": "A", "children": [{"name": "B", "components": [{"type": "DocWidget", "_target": "@Missing"}]}]})",
       "node \"A/B\": field \"_target\": no such node: @Missing"},
      {R"({"$type": "GameObject", "name": "A", "components": [{"type": "DocWidget", "_count": "7"}]})",
       "field \"_count\" of DocWidget expects a 32-bit integer"},
      {R"({"$type": "GameObject", "name": "A", "children": [{"name": "B", "colour": 1}]})",
       "node \"A/B\": unknown node field \"colour\""},
      {R"({"$type": "GameObject", "name": "A", "components": [{"type": "DocWidget", "_peer": "@"}], "children": [{"name": "B"}]})",
       ""},  // "@" is the root itself, which has a DocWidget: fine
      {R"({"$type": "GameObject", "name": "A", "children": [{"name": "B", "components": [{"type": "DocWidget", "_text": "asset:Text/none"}]}]})",
       "field \"_text\": asset not found: asset:Text/none"},
      {R"({"$type": "GameObject", "name": "A", "children": [{"prefab": "Templates/Case"}]})",
       "node \"A/GameObject\": prefab includes itself: Templates/Case"},
      {R"({"$type": "GameObject", "name": "A", "components": [{"type": "DocWidget", "_radius": 1e400}]})",
       "number out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    // The path matters: the prefab case includes "Templates/Case", which is itself only when
    // overlaid here.
    eng::AssetStore::instance().Overlay("Templates/Case", c.document);
    // Cleared for each case, so the error count and text below belong to this document alone.
    log().Clear();
    eng::GameObject* go = eng::Resources::Load<eng::GameObject>("Templates/Case");
    if (std::string(c.expected).empty()) {
      EXPECT_NE(go, nullptr);
      EXPECT_EQ(log().Count(eng::LogLevel::Error), 0);
      // A loaded object is kept by path, so it is let go before the next document takes the same
      // path.
      eng::Resources::UnloadAsset(go);
      continue;
    }
    EXPECT_EQ(go, nullptr);
    // One bad document gives exactly one error and a null result, not a partly built tree.
    EXPECT_EQ(log().Count(eng::LogLevel::Error), 1);
    // The printed message checks for an empty log first, since back() on an empty list is
    // undefined.
    EXPECT_TRUE(log().Contains(c.expected)) << (log().entries().empty() ? "" : log().entries().back().message);
    EXPECT_TRUE(log().Contains("overlay:Templates/Case"));
  }
}

TEST_F(NodeDocumentTest, DeeplyNestedNodesAreRefusedWithoutOverflowingTheStack) {
  // Gives a document with that many levels, the root included: the first loop opens depth - 1
  // children and the second closes them. nested(2) is a root with one child, so 256 means 255
  // nodes named N below the root.
  auto nested = [](int depth) {
    std::string doc = R"({"$type": "GameObject")";
    for (int i = 1; i < depth; ++i) doc += R"(, "children": [{"name": "N")";
    for (int i = 1; i < depth; ++i) doc += "}]";
    return doc + "}";
  };
  eng::AssetStore::instance().Overlay("Templates/Deep", nested(256));
  eng::GameObject* ok = eng::Resources::Load<eng::GameObject>("Templates/Deep");
  // 256 levels must still load, so the depth limit may not be set lower than that.
  ASSERT_NE(ok, nullptr);
  EXPECT_NE(ok->transform()->Find("N/N/N/N"), nullptr);
  eng::Resources::UnloadAsset(ok);

  log().Clear();
  eng::AssetStore::instance().Overlay("Templates/Deep", nested(20000));
  // Expects an ordinary refusal, null and one logged error, where recursion without a limit could
  // use up the stack and end the whole test run.
  EXPECT_EQ(eng::Resources::Load<eng::GameObject>("Templates/Deep"), nullptr);
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(log().Contains("nested deeper than"));
}

TEST_F(NodeDocumentTest, ResourcesByPathAndUnload) {
  eng::AssetStore::instance().Overlay("Text/rights", "v1", ".txt");
  auto* text = eng::Resources::Load<eng::TextAsset>("Text/rights");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->path(), "Text/rights");
  EXPECT_EQ(text->name(), "rights");
  EXPECT_EQ(eng::Resources::Load<eng::GameObject>("Text/rights"), nullptr);  // another type
  EXPECT_EQ(eng::Resources::Load("Text/missing"), nullptr);
  // The Ref turns empty when its asset is unloaded; the raw pointer in text does not and must not
  // be used after that.
  eng::Ref<eng::Object> ref(text);
  eng::Resources::UnloadAsset(text);
  EXPECT_FALSE(ref);
  eng::AssetStore::instance().Overlay("Text/rights", "v2", ".txt");
  // Getting "v2" shows that the unload dropped the kept asset and the text was read anew.
  EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("Text/rights")->text(), "v2");

  auto request = eng::Resources::LoadAsync("Text/rights");
  // The asset is already loaded by the line above, yet the request is not done until a frame has
  // run.
  EXPECT_FALSE(request->isDone());
  Step(1);
  EXPECT_TRUE(request->isDone());
  EXPECT_NE(dynamic_cast<eng::TextAsset*>(request->asset()), nullptr);

  Overlay("Data/Odd", R"({"$type": "NoSuchType"})");
  EXPECT_EQ(eng::Resources::Load("Data/Odd"), nullptr);
  // The message names the source as "overlay:" and the path, so a bad document can be traced to
  // where it came from.
  EXPECT_TRUE(log().Contains("Unknown asset type \"NoSuchType\" in overlay:Data/Odd"));
}

}  // namespace
