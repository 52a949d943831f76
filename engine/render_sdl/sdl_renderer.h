#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class SdlFonts;
class SdlInput;
class SdlPainter;
class SdlTextureCache;
class SurfaceFill;

struct SdlRendererOptions {
    // The size asked for; a window shrinks to fit a smaller display.
    int width = 540;
    int height = 960;
    std::string title = "Lexiburst";
};

// The desktop renderer back-end. Each frame, in step 7, it fits the canvases
// to the screen and draws what the scene holds:
//  - cameras (engine/camera) in depth order; the first clears its part of
//    the screen with its background colour; each draws, back to front by
//    sorting layer, sorting order, distance and hierarchy, the sprite
//    renderers, world-space texts (a Text on no canvas), world canvases and
//    its own camera canvases that its culling mask takes in;
//  - then the overlay canvases, by sorting layer and order and, within a
//    canvas, in hierarchy order: the order the UI raycaster hits them in.
// On canvases it draws every enabled Graphic: a Text as DejaVu Sans glyphs
// over the quads of its mesh, in the face its rich-text styles pick (fonts
// named with "bold" use the bold face), with its underlines; an Image in its
// type's geometry (simple, sliced, tiled or filled; see image_geometry.h)
// with its sprite or, with no sprite or no pixels for its texture, its
// colour; canvas groups fade them and RectMask2D clips them. A texture's own
// pixels are uploaded when first drawn and after each Apply(); a texture
// without pixels takes the resource image named like it.
//
// With a window it also feeds the engine's input in step 1 (see SdlInput).
class SdlRenderer {
public:
    // Null, with the reason, when SDL's video cannot start or no window opens.
    static std::unique_ptr<SdlRenderer> OpenWindow(const SdlRendererOptions& options, std::string& error);
    // Draws into a picture in memory with SDL's software renderer: needs no display.
    static std::unique_ptr<SdlRenderer> OpenOffscreen(const SdlRendererOptions& options, std::string& error);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool hasWindow() const { return _window != nullptr; }

    // Gives the window (or the off-screen picture) a new size in pixels.
    // The screen takes the size drawn at, raising its size change at once
    // (a window that SDL has not resized yet does so with its own event).
    // False, with the reason, for a size below 1 or a picture that cannot
    // be made; the old one is kept then.
    bool Resize(int width, int height, std::string& error);

    // Becomes the engine's renderer (and input back-end, with a window); the
    // text layout measures with the real fonts from then on.
    void Attach();
    void Detach();

    // One frame's drawing; the engine calls it in step 7 once attached.
    void Render();

    // Keeps the pixels of the next frame drawn, or of the frame in which the
    // application asks to quit.
    void CaptureNextFrame() { _captureNext = true; }
    void CaptureOnQuit(bool on) { _captureOnQuit = on; }
    bool hasCapture() const { return _capture != nullptr; }
    // Writes the kept frame as a PNG, through a sibling temporary file.
    bool SaveCapture(const std::filesystem::path& file, std::string& error) const;

private:
    SdlRenderer() = default;
    bool Finish(std::string& error);
    bool ResizeOffscreen(int width, int height, std::string& error);
    void Capture();
    bool ClearDirect(const class Camera* first);

    SDL_Window* _window = nullptr;
    SDL_Surface* _target = nullptr;  // off-screen only
    std::unique_ptr<SurfaceFill> _fill;  // off-screen only: writes into _target
    SDL_Renderer* _renderer = nullptr;
    bool _videoStarted = false;
    bool _ttfStarted = false;
    std::unique_ptr<SdlFonts> _fonts;
    std::unique_ptr<SdlTextureCache> _textures;
    std::unique_ptr<SdlPainter> _painter;
    std::unique_ptr<SdlInput> _input;
    // Held while attached; the engine's input poller checks it is still there.
    std::shared_ptr<bool> _attachToken;
    bool _captureNext = false;
    bool _captureOnQuit = false;
    SDL_Surface* _capture = nullptr;
};

}  // namespace engine
