/*
 * Gives Blit an empty body: neither target is touched.
 */
#include "engine/render/Graphics.h"

namespace eng {

void Graphics::Blit(const RenderTexture*, const RenderTexture*, const Material*, int32_t) {}

}  // namespace eng
