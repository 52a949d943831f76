#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/media/texture.h"

namespace engine {

// A texture that is drawn into rather than loaded: a video player's frames,
// for one. Its pixels live on the CPU side like any texture's, so a renderer
// shows it as it shows any other, and every write ends with Apply().
//
// `depth` is the depth buffer's bits as asked for (0, 16 or 24). Nothing in
// this engine draws into a render texture with depth testing, so no depth
// plane is kept: clearing depth only has to leave the colour alone.
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height, int depth = 0);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int depth = 0;

    // Pixels are made on first use (transparent black); Create makes them
    // now. False for a size below 1.
    bool Create();
    bool IsCreated() const { return hasPixels(); }
    // Lets the pixels go; the size stays, so a later Create brings them back.
    void Release();

    // The target that clears and draws go to; none draws to the screen.
    static RenderTexture* active();
    // A texture that is freed stops being the active target by itself.
    static void SetActive(RenderTexture* target);
    // Clears the active target's colour to `backgroundColor`; nothing
    // happens without an active target.
    static void ClearActive(bool clearDepth, bool clearColor, Color backgroundColor);
};

}  // namespace engine
