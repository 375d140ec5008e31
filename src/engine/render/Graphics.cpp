#include "engine/render/Graphics.h"

#include "engine/core/ProcessStatic.h"

namespace eng {
namespace {
struct State {
  int64_t count = 0;
  Graphics::BlitCall last;
};
ProcessStatic<State>& Blits() {
  static ProcessStatic<State> state;
  return state;
}
}  // namespace

void Graphics::Blit(const RenderTexture* source, const RenderTexture* destination, const Material* material,
                    int32_t pass) {
  State& s = *Blits();
  ++s.count;
  s.last = {source, destination, material, pass};
}

int64_t Graphics::blitCount() {
  return Blits()->count;
}
const Graphics::BlitCall& Graphics::lastBlit() {
  return Blits()->last;
}

}  // namespace eng
