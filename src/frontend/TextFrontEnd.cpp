/*
 * Connects a line-based user to the running game: taps, keys and typing become entries in the
 * engine's input queue, and the screen text is printed whenever it differs from the last print.
 * Execute starts a command and may leave a follow-up step behind, which Continue runs once frames
 * have passed, because typing works only after its tap has taken effect. A new command throws away
 * a step still waiting.
 */
#include "frontend/TextFrontEnd.h"

#include "app/SystemObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "frontend/BattleStart.h"
#include "frontend/EscapedText.h"
#include "frontend/ScreenText.h"
#include "frontend/WorldText.h"
#include "services/OpeningLink.h"

// Without frames: frame numbers and character positions change while nothing of interest happens,
// and AfterFrame would print the screen again each time.
std::string TextFrontEnd::Describe() const {
  return ScreenText::Describe() + WorldText::Describe(false);
}

bool TextFrontEnd::AfterFrame() {
  bool printed = false;
  if (!setupDoneShown_ && *SystemObject::systemSetupDone) {
    setupDoneShown_ = true;
    out_ << "system set-up done\n";
    printed = true;
  }
  std::string screen = Describe();
  // Any difference reprints the whole screen, not just the changed lines. With no engine the text
  // is empty, equal to the initial lastScreen_, and nothing is printed.
  if (screen != lastScreen_) {
    out_ << "----\n" << screen;
    lastScreen_ = std::move(screen);
    printed = true;
  }
  if (printed) out_.flush();
  return printed;
}

// The null check must stay first, as the later ones use the node. A node without a control passes;
// what covers it is not examined here but decided by the hit test.
std::string TextFrontEnd::WhyNotTappable(const eng::GameObject* go, const std::string& path) {
  const std::string shown = EscapeControls(path);
  if (go == nullptr) return "no node at " + shown;
  if (dynamic_cast<const eng::RectTransform*>(go->transform()) == nullptr) return shown + " is not a UI node";
  if (!go->activeInHierarchy()) return shown + " is inactive";
  const auto* canvas = go->GetComponentInParent<eng::Canvas>();
  if (canvas == nullptr || !canvas->isActiveAndEnabled()) return shown + " is hidden: not on a shown canvas";
  if (eng::CanvasGroup::EffectiveAlpha(go) <= 0.f) return shown + " is hidden: fully transparent";
  if (const auto* control = go->GetComponent<eng::Selectable>(); control != nullptr && !control->IsInteractable()) {
    return shown + " is disabled: a tap does nothing";
  }
  return {};
}

bool TextFrontEnd::Tap(const std::string& path) {
  eng::GameObject* go = eng::FindNodeByPath(path);
  if (go != nullptr && dynamic_cast<const eng::RectTransform*>(go->transform()) == nullptr &&
      WorldText::IsWorldTarget(*go)) {
    return TapWorld(*go, path);
  }
  if (std::string why = WhyNotTappable(go, path); !why.empty()) {
    out_ << why << '\n';
    return false;
  }
  // Through the input queue and the hit test, as a finger would: locks and covering widgets hold.
  eng::Canvas::UpdateLayouts();
  // The cast holds because WhyNotTappable has already refused nodes without a RectTransform.
  const eng::Vector2 centre = static_cast<eng::RectTransform*>(go->transform())->WorldCenter();
  eng::InputQueue::TouchBegan(0, centre);
  eng::InputQueue::TouchEnded(0, centre);
  return true;
}

bool TextFrontEnd::TapWorld(const eng::GameObject& go, const std::string& path) {
  const std::string shown = EscapeControls(path);
  if (!go.activeInHierarchy()) {
    out_ << shown << " is inactive\n";
    return false;
  }
  // Through the gesture service, the main camera and the scene's touch targets, as a finger would.
  const std::optional<eng::Vector2> point = WorldText::ScreenPointOf(go);
  if (!point) {
    out_ << shown << " is in the world, and no main camera shows it\n";
    return false;
  }
  eng::InputQueue::TouchBegan(0, *point);
  eng::InputQueue::TouchEnded(0, *point);
  return true;
}

bool TextFrontEnd::Type(const std::string& path, const std::string& text, bool replace) {
  eng::GameObject* go = eng::FindNodeByPath(path);
  eng::Ref<eng::InputField> field = go ? go->GetComponent<eng::InputField>() : nullptr;
  // A missing node is let through, since Tap below reports it.
  if (go != nullptr && !field) {
    out_ << "no input field at " << EscapeControls(path) << '\n';
    return false;
  }
  // Focused by a tap, as a finger would: a dialog or a lock over the field stops it.
  if (!Tap(path)) return false;
  next_ = [this, field, path, text, replace] {
    // Frames have run since the tap, so the field may be gone or something else may have taken the
    // touch; focus is the proof that it arrived.
    if (!field || !field->isFocused()) {
      out_ << "the tap did not reach the input field at " << EscapeControls(path) << '\n';
      return false;
    }
    if (replace) field->text("");
    eng::InputQueue::Text(text);
    // Once the text is taken, the keyboard's done key ends the edit.
    next_ = [field] {
      if (field) field->DeactivateInputField();
      return true;
    };
    return true;
  };
  return true;
}

bool TextFrontEnd::Continue() {
  // Moved out first: a step may set the one after it.
  std::function<bool()> step = std::move(next_);
  // A moved-from std::function has an unspecified state, so it is cleared to make HasNextStep
  // false unless the step sets a new one. Running the moved copy also keeps a step alive while it
  // replaces next_.
  next_ = nullptr;
  return step ? step() : true;
}

bool TextFrontEnd::Execute(const FrontEndCommand& command) {
  next_ = nullptr;
  switch (command.kind) {
    case FrontEndCommand::Kind::Show:
      // Printed unconditionally, with frames and the tree; lastScreen_ stays as it was, so
      // AfterFrame's comparison is unaffected.
      out_ << "----\n" << ScreenText::Describe() << WorldText::Describe(true) << ScreenText::DescribeTree(command.all);
      return true;
    case FrontEndCommand::Kind::Tap: return Tap(command.path);
    case FrontEndCommand::Kind::Back:
      eng::InputQueue::KeyDown(eng::KeyCode::Escape);
      eng::InputQueue::KeyUp(eng::KeyCode::Escape);
      return true;
    case FrontEndCommand::Kind::Type: return Type(command.path, command.text, false);
    case FrontEndCommand::Kind::Set: return Type(command.path, command.text, true);
    case FrontEndCommand::Kind::Open: OpeningLink::instance().OpenWhileRunning(command.text); return true;
    case FrontEndCommand::Kind::Battle:
      if (const auto started = BattleStart::Start(command.text); !started) {
        out_ << "battle: " << started.error() << '\n';
        return false;
      }
      return true;
    case FrontEndCommand::Kind::Help: out_ << FrontEndCommand::Help(); return true;
    case FrontEndCommand::Kind::Focus: eng::InputQueue::Focus(command.focus); return true;
    // Catches the kinds the runner handles itself, such as wait.
    default: out_ << "not a screen command\n"; return false;
  }
}
