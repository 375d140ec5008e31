#include "frontend/TextFrontEnd.h"

#include <sstream>

#include "app/SystemObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
void DescribeNode(const eng::GameObject& go, int depth, std::ostringstream& out) {
  if (!go.activeSelf()) return;
  out << std::string(2 * depth, ' ') << go.name() << '\n';
  const eng::Transform* t = go.transform();
  for (int i = 0; i < t->childCount(); ++i) DescribeNode(*t->GetChild(i)->gameObject(), depth + 1, out);
}

void DescribeScene(const eng::SceneData& scene, const char* label, std::ostringstream& out) {
  out << label << scene.name << '\n';
  for (const auto& root : scene.roots) DescribeNode(*root, 1, out);
}
}  // namespace

std::string TextFrontEnd::Describe() const {
  std::ostringstream out;
  eng::Engine* engine = eng::Engine::current();
  if (engine == nullptr) return {};
  eng::SceneSet& scenes = engine->scenes();
  for (const auto& scene : scenes.loaded()) {
    DescribeScene(*scene, scene.get() == scenes.active() ? "scene (active): " : "scene: ", out);
  }
  if (const eng::SceneData* keep = scenes.persistent(); keep != nullptr && !keep->roots.empty()) {
    DescribeScene(*keep, "kept across scenes: ", out);
  }
  return out.str();
}

void TextFrontEnd::AfterFrame() {
  if (!setupDoneShown_ && *SystemObject::systemSetupDone) {
    setupDoneShown_ = true;
    out_ << "system set-up done\n";
  }
  std::string screen = Describe();
  if (screen != lastScreen_) {
    out_ << "----\n" << screen;
    out_.flush();
    lastScreen_ = std::move(screen);
  }
}

bool TextFrontEnd::Execute(const FrontEndCommand& command) {
  switch (command.kind) {
    case FrontEndCommand::Kind::Show:
      out_ << "----\n" << Describe();
      return true;
    default:
      out_ << "not available yet\n";
      return false;
  }
}
