#include "frontend/TextFrontEnd.h"

#include "app/SystemObject.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Utility.h"
#include "frontend/ScreenText.h"

std::string TextFrontEnd::Describe() const { return ScreenText::Describe(); }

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

bool TextFrontEnd::Tap(const std::string& path) {
  eng::GameObject* go = eng::FindNodeByPath(path);
  auto* rect = go ? dynamic_cast<eng::RectTransform*>(go->transform()) : nullptr;
  if (rect == nullptr) {
    out_ << "no screen node at " << path << '\n';
    return false;
  }
  // Through the input queue and the hit test, as a finger would: locks and covering widgets hold.
  eng::Canvas::UpdateLayouts();
  const eng::Vector2 centre = rect->WorldCenter();
  eng::InputQueue::TouchBegan(0, centre);
  eng::InputQueue::TouchEnded(0, centre);
  return true;
}

bool TextFrontEnd::Type(const std::string& path, const std::string& text) {
  eng::GameObject* go = eng::FindNodeByPath(path);
  auto* field = go ? go->GetComponent<eng::InputField>() : nullptr;
  if (field == nullptr) {
    out_ << "no input field at " << path << '\n';
    return false;
  }
  if (!Utility::IsEventSystemEnabled() || !field->IsActive() || !field->IsInteractable()) {
    out_ << "input field not available: " << path << '\n';
    return false;
  }
  field->ActivateInputField();
  field->text(text);
  field->DeactivateInputField();
  return true;
}

bool TextFrontEnd::Execute(const FrontEndCommand& command) {
  switch (command.kind) {
    case FrontEndCommand::Kind::Show:
      out_ << "----\n" << Describe() << ScreenText::DescribeTree();
      return true;
    case FrontEndCommand::Kind::Tap:
      return Tap(command.path);
    case FrontEndCommand::Kind::Back:
      eng::InputQueue::KeyDown(eng::KeyCode::Escape);
      eng::InputQueue::KeyUp(eng::KeyCode::Escape);
      return true;
    case FrontEndCommand::Kind::Type:
      return Type(command.path, command.text);
    default:
      out_ << "not a screen command\n";
      return false;
  }
}
