#pragma once
// Base of the visible canvas widgets: colour, hit-test flag and the renderer's alpha multiplier
// (which blink and fade components write, apart from the colour).
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool on) { raycastTarget_ = on; }
  // The canvas renderer's alpha.
  float GetAlpha() const { return rendererAlpha_; }
  void SetAlpha(float a) { rendererAlpha_ = a; }

  RectTransform* rectTransform() const;
  // The nearest enabled canvas above (or on) this node.
  Canvas* canvas() const;
  // Gives the rectangle the natural size of the content (sprites); nothing for other graphics.
  virtual void SetNativeSize() {}

  void Fields(FieldVisitor& f) override;

 protected:
  Graphic() = default;

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  float rendererAlpha_ = 1.f;
};

// The colour's alpha, its other channels kept; nothing for no graphic.
inline void SetColorAlpha(Graphic* g, float alpha) {
  if (g == nullptr) return;
  Color c = g->color();
  c.a = alpha;
  g->color(c);
}

}  // namespace eng
