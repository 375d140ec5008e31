/*
 * Walks the live scene objects and writes what a player can see and use as lines of text. One call
 * writes the scene and layer, open dialogs, battle state and shared windows first, then goes down
 * the scene trees for labels and controls; a clip rectangle is handed down that walk and shrinks
 * at each rect mask. A second, simpler walk lists the names of active nodes whether or not they
 * can be seen. Nothing is kept between calls, and an empty string comes back when no engine is
 * running.
 */
#include "frontend/ScreenText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ItemGetDialog.h"
#include "app/MedalGetDialog.h"
#include "app/NotificationUICtrl.h"
#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "battle/view/BattleSceneCtrl.h"
#include "battle/view/PauseDialogWindow.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frontend/BattleTextView.h"
#include "frontend/EscapedText.h"
#include "frontend/ShownText.h"
#include "masterdata/Person.h"
#include "story/view/StoryUICtrl.h"
#include "ui/DialogWindow.h"

namespace {

bool Visible(const eng::Graphic& g) {
  return g.isActiveAndEnabled() && g.canvas() != nullptr && eng::CanvasGroup::EffectiveAlpha(g.gameObject()) > 0.f;
}

// A world rectangle, min and max corners; what a rect mask leaves of the screen.
struct Clip {
  // The infinite defaults mean no limit, so the first mask's max and min in Narrowed give that
  // mask's own bounds unchanged.
  float minX = -std::numeric_limits<float>::infinity(), minY = -std::numeric_limits<float>::infinity();
  float maxX = std::numeric_limits<float>::infinity(), maxY = std::numeric_limits<float>::infinity();
  bool masked = false;  // a rect mask above has narrowed it
};

// Takes the smallest and largest coordinate over the four corners, so a turned or mirrored
// rectangle still gives min below max: corner x values 4, 4, 1, 1 give minX 1 and maxX 4.
Clip WorldBounds(const eng::RectTransform& rt) {
  eng::Vector3 corners[4];
  rt.GetWorldCorners(corners);
  // Starts from a real corner, not from the defaults, because infinite limits could never be
  // tightened by the min and max below.
  Clip c{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const auto& p : corners) {
    c.minX = std::min(c.minX, p.x);
    c.minY = std::min(c.minY, p.y);
    c.maxX = std::max(c.maxX, p.x);
    c.maxY = std::max(c.maxY, p.y);
  }
  return c;
}

// Off-page cells of a recycled list stay active under their mask: a node wholly outside it is not seen.
bool Clipped(const eng::GameObject& go, const Clip& clip) {
  if (!clip.masked) return false;
  const auto* rt = dynamic_cast<const eng::RectTransform*>(go.transform());
  if (rt == nullptr) return false;
  const Clip b = WorldBounds(*rt);
  // Touching edges count as outside. With a mask from 0 to 100, a cell from 100 to 200 is left
  // out, while one from 99 to 199 is still listed.
  return b.maxX <= clip.minX || b.minX >= clip.maxX || b.maxY <= clip.minY || b.minY >= clip.maxY;
}

// Works on a copy, so a mask affects its own branch and not its siblings. Nested masks intersect:
// an outer range of 0 to 100 and a mask from 50 to 150 leave 50 to 100. A disabled mask changes
// nothing.
Clip Narrowed(const eng::GameObject& go, Clip clip) {
  const auto* mask = go.GetComponent<eng::RectMask2D>();
  const auto* rt = dynamic_cast<const eng::RectTransform*>(go.transform());
  if (mask == nullptr || !mask->enabled() || rt == nullptr) return clip;
  const Clip b = WorldBounds(*rt);
  return {std::max(clip.minX, b.minX), std::max(clip.minY, b.minY), std::min(clip.maxX, b.maxX),
          std::min(clip.maxY, b.maxY), true};
}

// What a control without a label shows: its topmost picture's name, or the colour of a plain swatch.
std::string Shows(const eng::GameObject& go) {
  const eng::Image* shown = nullptr;
  for (const auto* image : go.GetComponentsInChildren<eng::Image>()) {
    // No early exit: the last visible image in the returned order wins, which is taken to be the
    // one on top.
    if (Visible(*image)) shown = image;
  }
  if (shown == nullptr) return {};
  if (const eng::Sprite* sprite = shown->sprite()) return " (picture " + EscapeControls(sprite->name()) + ")";
  const eng::Color c = shown->color();
  // Clamped first so that each channel fits two hex digits; (1, 0.5, 0) becomes #FF8000, since
  // 127.5 rounds up to 128. The buffer then holds exactly seven characters and the terminator.
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
  return std::string(" (colour ") + hex + ")";
}

// Texts and controls in tree order; a control's own label is printed with it, not again as a text.
void DescribeWidgets(const eng::GameObject& go, std::ostringstream& out, const Clip& outer = {}) {
  if (!go.activeSelf()) return;
  const Clip clip = Narrowed(go, outer);
  // Only a control or a text is tested against the mask: most nodes are neither.
  const auto clipped = [&go, &clip] { return Clipped(go, clip); };
  // A control that is inactive or not interactable skips this branch and is walked like a plain
  // node, so its label can still appear, as a text line.
  if (auto* control = go.GetComponent<eng::Selectable>(); control && control->IsActive() && control->IsInteractable()) {
    // A control outside the mask drops its whole branch, whereas a masked-out text further down is
    // skipped alone and its children are still visited.
    if (clipped()) return;
    const char* kind = dynamic_cast<eng::InputField*>(control) ? "field" : "button";
    // The label as shown: its visible texts together (the speed button's "x" and "2").
    std::string label;
    for (const auto* text : go.GetComponentsInChildren<eng::Text>()) {
      if (Visible(*text)) label += StripMarkup(text->text());
    }
    // A picture or colour is added only when the label came out empty, to give the reader
    // something to tell such buttons apart.
    out << kind << ' ' << EscapeControls(eng::NodePath(&go)) << " \"" << EscapeControls(label) << '"'
        << (label.empty() ? Shows(go) : std::string()) << '\n';
    // Children are not visited: their texts are already in the label, and a control nested in this
    // one gets no line of its own.
    return;
  }
  // The mask test comes last because it has to work out world corners; the cheaper checks go
  // first.
  if (auto* text = go.GetComponent<eng::Text>(); text && !text->text().empty() && Visible(*text) && !clipped()) {
    out << "text " << EscapeControls(eng::NodePath(&go)) << " \"" << EscapeControls(StripMarkup(text->text()))
        << "\"\n";
  }
  const eng::Transform* t = go.transform();
  for (int i = 0; i < t->childCount(); ++i) DescribeWidgets(*t->GetChild(i)->gameObject(), out, clip);
}

// Without `all`, the audio channels (engine plumbing, dozens of them) are one count line.
void DescribeNode(const eng::GameObject& go, int depth, bool all, std::ostringstream& out) {
  if (!go.activeSelf()) return;
  out << std::string(2 * depth, ' ') << EscapeControls(go.name()) << '\n';
  const eng::Transform* t = go.transform();
  int channels = 0;
  for (int i = 0; i < t->childCount(); ++i) {
    const eng::GameObject& child = *t->GetChild(i)->gameObject();
    // Only children are tested, so a root with an audio source still gets a line. A counted
    // channel is left out together with everything below it, and inactive ones are not counted
    // because they would print nothing.
    if (!all && child.activeSelf() && child.GetComponent<eng::AudioSource>() != nullptr) {
      ++channels;
      continue;
    }
    DescribeNode(child, depth + 1, all, out);
  }
  if (channels > 0) out << std::string(2 * depth + 2, ' ') << "(" << channels << " audio channels: show all)\n";
}

// Indexed by the message window's type, so the order must follow that enum's values, 0 to 3. The
// names also go into the tap path printed below and must match the node names there.
constexpr const char* kWindowNames[] = {"Default", "Battle", "Story", "Tutorial"};

// The shared windows in a line each: the navigator message and its speaker, the toast, the header's
// titles, the footer's fields and an open item or medal dialog.
void DescribeSharedWindows(std::ostringstream& out) {
  if (const InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    const InfoMessageUICtrl::Window* w = info->currentWindow();
    if (w != nullptr && w->isShown() && w->text() != nullptr) {
      out << "message (" << kWindowNames[static_cast<size_t>(w->type())] << ")";
      if (const MasterData::Person* person = MasterData::Person::Select(w->currentSpeaker())) {
        out << ' ' << EscapeControls(person->name().current);
      }
      // Printed once the typewriter has finished, not once a character.
      if (w->IsCompletelyDisplayed()) {
        out << ": \"" << EscapeControls(StripMarkup(w->text()->text())) << '"';
      } else {
        out << ": (typing)";
      }
      // The story and tutorial pages go on with their next button.
      if (w->type() == InfoMessageWindowType::Story || w->type() == InfoMessageWindowType::Tutorial)
        out << "  (tap InfoMessage/UIRoot/Canvas/" << kWindowNames[static_cast<size_t>(w->type())] << "/NextButton)";
      out << '\n';
    }
  }
  if (const StoryUICtrl* story = StoryUICtrl::instance()) {
    for (const std::string& line : story->Describe()) out << EscapeControls(line) << '\n';
  }
  if (const NotificationUICtrl* toast = NotificationUICtrl::instance(); toast && toast->isShowing()) {
    out << "toast: \"" << EscapeControls(toast->text()) << "\"\n";
  }
  if (const HeaderUICtrl* header = HeaderUICtrl::instance()) {
    if (header->seqWinShown()) out << "header title: \"" << EscapeControls(header->seqWinText()) << "\"\n";
    if (header->menuWinShown()) out << "header menu: \"" << EscapeControls(header->menuWinText()) << "\"\n";
  }
  if (const FooterUICtrl* footer = FooterUICtrl::instance(); footer && footer->isShown()) {
    out << "footer: level " << footer->levelText() << "  money " << footer->moneyText() << "  turn \""
        << EscapeControls(footer->turnText()) << "\"\n";
  }
  if (const ItemGetDialog* item = ItemGetDialog::instance(); item && item->isShown()) {
    out << "item dialog: \"" << EscapeControls(item->message()) << "\"";
    if (item->numShown()) out << ' ' << item->numText();
    out << "  (tap ItemGetDialog/UIRoot/Canvas/Win/Button)\n";
  }
  if (const MedalGetDialog* medal = MedalGetDialog::instance(); medal && medal->isShown()) {
    out << "medal dialog: \"" << EscapeControls(medal->message())
        << "\"  (tap MedalGetDialog/UIRoot/Canvas/Win/Button)\n";
  }
}

// Visits loaded scenes first and the persistent one last, and passes the owning scene along so
// that the callback can leave a scene out.
template <class F>
void ForEachSceneRoot(F&& f) {
  eng::Engine* engine = eng::Engine::current();
  if (engine == nullptr) return;
  eng::SceneSet& scenes = engine->scenes();
  for (const auto& scene : scenes.loaded()) {
    for (const auto& root : scene->roots) f(*scene, *root);
  }
  if (const eng::SceneData* keep = scenes.persistent()) {
    for (const auto& root : keep->roots) f(*keep, *root);
  }
}

}  // namespace

std::string ScreenText::Describe() {
  std::ostringstream out;
  eng::Engine* engine = eng::Engine::current();
  if (engine == nullptr) return {};
  const SceneCtrl* ctrl = SceneSystem::GetCurrent<SceneCtrl>();
  const eng::SceneData* active = engine->scenes().active();
  out << "scene: " << (ctrl ? SceneNameText(ctrl->sceneName()) : active ? active->name : std::string("none"));
  const UILayer* layer = ctrl ? ctrl->uiCtrl()->currentLayer() : nullptr;
  out << "  layer: " << (layer ? layer->layerName() : std::string("none")) << '\n';
  if (DialogWindow::isOpen()) out << "dialog open\n";
  if (const auto* battle = SceneSystem::GetCurrent<Battle::BattleSceneCtrl>(); battle && battle->battle()) {
    out << BattleTextView::Describe(*battle->battle());
    // The battle text needs only the battle model, while the panel and breeder lines wait until
    // the views exist.
    if (Battle::BattleViewCtrl* views = battle->views()) {
      out << "panel left: " << views->Describe(Battle::Side::Left)
          << "\npanel right: " << views->Describe(Battle::Side::Right) << '\n';
      out << "breeder left: " << views->DescribeBreeder(Battle::Side::Left)
          << "\nbreeder right: " << views->DescribeBreeder(Battle::Side::Right) << '\n';
      if (std::string window = views->specialWindow().Describe(); !window.empty()) {
        out << "special window: " << window << '\n';
      }
    }
  }
  if (Battle::PauseDialogWindow::isOpen()) out << "pause dialog open\n";
  DescribeSharedWindows(out);
  // A scene being entered shows every layer until its start picks the one it opens: nothing of it can
  // be seen or tapped yet, while the common UI (a dialog of the set-up) can.
  const eng::SceneData* enteringScene = nullptr;
  // Looks for a root controller that has not been initialised yet. The persistent scene is not
  // searched, so its widgets are listed even while another scene is being entered.
  for (const auto& scene : engine->scenes().loaded()) {
    for (const auto& root : scene->roots) {
      const auto* rootCtrl = root->GetComponent<SceneCtrl>();
      if (rootCtrl != nullptr && !rootCtrl->initialized()) enteringScene = scene.get();
    }
  }
  if (enteringScene != nullptr) out << "(entering " << enteringScene->name << ")\n";
  ForEachSceneRoot([&out, enteringScene](const eng::SceneData& scene, const eng::GameObject& root) {
    if (&scene != enteringScene) DescribeWidgets(root, out);
  });
  return out.str();
}

// Unlike Describe, applies no mask, alpha or entering-scene test, so nodes that are active but
// hidden can be found here.
std::string ScreenText::DescribeTree(bool all) {
  std::ostringstream out;
  eng::Engine* engine = eng::Engine::current();
  if (engine == nullptr) return {};
  eng::SceneSet& scenes = engine->scenes();
  for (const auto& scene : scenes.loaded()) {
    out << (scene.get() == scenes.active() ? "scene (active): " : "scene: ") << scene->name << '\n';
    for (const auto& root : scene->roots) DescribeNode(*root, 1, all, out);
  }
  if (const eng::SceneData* keep = scenes.persistent(); keep != nullptr && !keep->roots.empty()) {
    out << "kept across scenes: " << keep->name << '\n';
    for (const auto& root : keep->roots) DescribeNode(*root, 1, all, out);
  }
  return out.str();
}
