#pragma once
// The node layout a dragon model expects, shared by the benchmarks that place dragons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/SpriteCtrl.h"

namespace bench {
// PosRoot/Sprite, Shadow, Minion and Carbuncle, each drawn by a sprite renderer.
inline eng::Transform* MakeDragonNodes(int index) {
  auto* root = eng::GameObject::Create("Dragon" + std::to_string(index));
  root->transform()->position({-900.f + 200.f * static_cast<float>(index), -200.f, 0.f});
  auto* pos = eng::GameObject::Create("PosRoot", root->transform());
  auto* sprite = eng::GameObject::Create("Sprite", pos->transform());
  sprite->AddComponent<eng::SpriteRenderer>()->sortingOrder(10);
  sprite->AddComponent<SpriteCtrl>();
  eng::GameObject::Create("Shadow", root->transform())->AddComponent<eng::SpriteRenderer>();
  for (const char* companion : {"Minion", "Carbuncle"}) {
    auto* c = eng::GameObject::Create(companion, root->transform());
    c->AddComponent<eng::SpriteRenderer>();
    c->AddComponent<SpriteCtrl>();
  }
  return root->transform();
}
}  // namespace bench
