/*
 * Keeps one process-wide active target, as a plain pointer that owns nothing, next to the pixel
 * handling of each render texture. Clearing goes through that pointer, so SetActive has to come
 * first.
 */
#include "engine/media/render_texture.h"

#include <vector>

#include "engine/core/reset_registry.h"

namespace engine {

namespace {

RenderTexture* activeTarget = nullptr;
// Registered during static initialisation; the callback forgets the target without freeing it.
const bool kReset = ResetRegistry::Register([] { activeTarget = nullptr; });

}  // namespace

RenderTexture::RenderTexture(int width_, int height_, int depth_) : Texture2D(width_, height_), depth(depth_) {
    (void)kReset;
    wrapMode = TextureWrapMode::Clamp;
}

RenderTexture::~RenderTexture() {
    if (activeTarget == this) activeTarget = nullptr;
}

bool RenderTexture::Create() {
    if (width < 1 || height < 1) return false;
    // Pixels that already exist are kept, so a second Create does not wipe them.
    if (!hasPixels()) Reinitialize(width, height);
    Apply();
    return true;
}

void RenderTexture::Release() { DropPixels(); }

RenderTexture* RenderTexture::active() { return activeTarget; }

void RenderTexture::SetActive(RenderTexture* target) { activeTarget = target; }

void RenderTexture::ClearActive(bool /*clearDepth*/, bool clearColor, Color backgroundColor) {
    RenderTexture* target = activeTarget;
    if (!target || !clearColor || target->width < 1 || target->height < 1) return;
    target->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(target->width) * target->height,
                                             Color32::FromColor(backgroundColor)));
    target->Apply();
}

}  // namespace engine
