/*
 * Owns the SDL window or off-screen picture and draws each engine frame on it. OpenWindow and
 * OpenOffscreen build the renderer and share Finish, which adds fonts, textures and the painter;
 * Attach then connects drawing, text measuring, clipboard and input to the engine, and Detach
 * undoes that. Render sorts the cameras, passes the draw list to the painter, optionally keeps a
 * copy of the frame for SaveCapture and presents it. The painter uses the textures and fonts, and
 * these depend on the renderer, so teardown and resizing follow that order.
 */
#include "engine/render_sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/camera/camera.h"
#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/render_sdl/sdl_clipboard.h"
#include "engine/render_sdl/draw_list.h"
#include "engine/render_sdl/sdl_fonts.h"
#include "engine/render_sdl/sdl_input.h"
#include "engine/render_sdl/sdl_painter.h"
#include "engine/render_sdl/sdl_texture_cache.h"
#include "engine/render_sdl/surface_fill.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_layout.h"

namespace engine {

namespace {

// Clamps first, so values outside 0 to 1 cannot wrap around in a byte; 0.5 gives 127.5, which
// rounds to 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// The camera's pixel rect with SDL's rows counted from the top.
SDL_Rect Viewport(const Camera& camera) {
    const Rect r = camera.pixelRect();
    const int x = static_cast<int>(std::lround(r.x));
    const int w = static_cast<int>(std::lround(r.width));
    const int h = static_cast<int>(std::lround(r.height));
    // On a screen 1920 high, a camera on the lower half (y 0, height 960) starts at SDL row 1920 -
    // 0 - 960 = 960.
    const int y = Screen::height - static_cast<int>(std::lround(r.y)) - h;
    return {x, y, w, h};
}

}  // namespace

// Returns null and fills in error on failure. The half-built object is owned by self throughout,
// so an early return runs the destructor, which releases just what had been made by then.
std::unique_ptr<SdlRenderer> SdlRenderer::OpenWindow(const SdlRendererOptions& options, std::string& error) {
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    // SDL reads this hint when a texture is created, so it has to be set before any texture
    // exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video cannot start: ") + SDL_GetError();
        return nullptr;
    }
    // Tells the destructor that there is a video start to undo.
    self->_videoStarted = true;
    // With no display SDL falls back to drivers that draw nowhere.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Such a driver would open a window nobody can see, so it counts as a failure.
    if (driver == "offscreen" || driver == "dummy" || driver.empty()) {
        error = "no display (SDL found only its \"" + driver + "\" video driver)";
        return nullptr;
    }

    int width = std::max(1, options.width);
    int height = std::max(1, options.height);
    // Keep the phone's proportions on a display too small for the asked size.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The factor never exceeds 1, so the window is only ever shrunk. Asking for 1080x1920 on a
        // usable 1920x1080 gives min(1, 1.78, 0.5625) = 0.5625, and so a window of 607x1080.
        const float fit = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(width),
                                    static_cast<float>(usable.h) / static_cast<float>(height)});
        width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
        height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
    }
    self->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE);
    if (!self->_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    self->_renderer = SDL_CreateRenderer(self->_window, -1, SDL_RENDERER_ACCELERATED);
    // Without a usable graphics driver the software renderer takes over; Finish finds out which
    // one it got.
    if (!self->_renderer) self->_renderer = SDL_CreateRenderer(self->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!self->_renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it does not know it; the existing value then stays.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(self->_window), &mode) == 0 && mode.refresh_rate > 0)
        Screen::refreshRate = mode.refresh_rate;
    self->_input = std::make_unique<SdlInput>(self->_window, self->_renderer);
    // The window may end up with another size than the one asked for, so Screen is filled from the
    // renderer's real output.
    self->_input->UpdateScreenSize();
    if (!self->Finish(error)) return nullptr;
    return self;
}

// Draws with SDL's software renderer into a surface in memory, so neither the video subsystem nor
// a window is started and _input stays null.
std::unique_ptr<SdlRenderer> SdlRenderer::OpenOffscreen(const SdlRendererOptions& options, std::string& error) {
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    const int width = std::max(1, options.width);
    const int height = std::max(1, options.height);
    self->_target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!self->_target) {
        error = std::string("cannot make an off-screen picture: ") + SDL_GetError();
        return nullptr;
    }
    self->_renderer = SDL_CreateSoftwareRenderer(self->_target);
    if (!self->_renderer) {
        error = std::string("cannot draw off-screen: ") + SDL_GetError();
        return nullptr;
    }
    SafeArea::Set({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
    Screen::SetSize(width, height);
    if (!self->Finish(error)) return nullptr;
    return self;
}

// Changes the size in place. On failure error is set; a window is resized by SDL, an off-screen
// picture is replaced.
bool SdlRenderer::Resize(int width, int height, std::string& error) {
    if (width < 1 || height < 1) {
        error = "a screen needs a size of at least 1x1";
        return false;
    }
    if (!_window) return ResizeOffscreen(width, height, error);
    SDL_SetWindowSize(_window, width, height);
    // Collects the window system's pending messages so that the size read next is up to date. The
    // events stay queued, and the next Poll still handles them.
    SDL_PumpEvents();
    if (_input) _input->UpdateScreenSize();
    return true;
}

// A new picture with a renderer of its own; the textures, the glyphs and
// the painter belonged to the old renderer, so they are made again too.
bool SdlRenderer::ResizeOffscreen(int width, int height, std::string& error) {
    // Both new objects are made before the old ones are touched, so a failure leaves the current
    // picture and renderer working.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        error = std::string("cannot make an off-screen picture: ") + SDL_GetError();
        if (target) SDL_FreeSurface(target);
        return false;
    }
    // The painter holds a reference to the texture cache, and the cache belongs to the old
    // renderer, so they go in this order before the renderer does.
    _painter.reset();
    _textures.reset();
    // Only the glyphs are dropped. The SdlFonts object itself has to survive, because the
    // callbacks set in Attach hold a plain pointer to it.
    if (_fonts) _fonts->ForgetGlyphs();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_target);
    _target = target;
    _renderer = renderer;
    // Blend mode is state of the renderer, so the new one needs it set again.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _textures = std::make_unique<SdlTextureCache>(_renderer);
    _painter = std::make_unique<SdlPainter>(_renderer, _fonts.get(), *_textures, true);
    _fill = std::make_unique<SurfaceFill>(_renderer, _target);
    _painter->SetSurfaceFill(*_fill);
    SafeArea::Set({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
    Screen::SetSize(width, height);
    return true;
}

// What both kinds share once they can draw: blending, fonts and textures.
bool SdlRenderer::Finish(std::string& error) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
        return false;
    }
    _ttfStarted = true;
    std::string fontError;
    auto fonts = std::make_unique<SdlFonts>();
    // _fonts is set only when opening worked. While it is null the painter skips text and Attach
    // leaves text measuring alone.
    if (fonts->Open(SdlFonts::kFontFolder, fontError)) {
        _fonts = std::move(fonts);
    } else {
        // The game stays playable to the eye without text; say why it is missing.
        Log::Warning("[Renderer] No text will be drawn: " + fontError);
    }
    _textures = std::make_unique<SdlTextureCache>(_renderer);
    SDL_RendererInfo info;
    // A window can also end up with the software renderer, so the flag is read from the renderer
    // itself. A failed query counts as not software.
    const bool software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _painter = std::make_unique<SdlPainter>(_renderer, _fonts.get(), *_textures, software);
    // Off-screen the picture is ours to write into.
    if (_target) {
        _fill = std::make_unique<SurfaceFill>(_renderer, _target);
        _painter->SetSurfaceFill(*_fill);
    }
    return true;
}

SdlRenderer::~SdlRenderer() {
    // Comes first: the engine's callbacks point at this object and its fonts, and must be gone
    // before either is destroyed.
    Detach();
    if (_capture) SDL_FreeSurface(_capture);
    // Users go before what they use: painter, textures and fonts, then the renderer, then the
    // window or surface it draws on. The fonts must also be closed before TTF_Quit.
    _painter.reset();
    _textures.reset();
    _fonts.reset();
    _input.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_target) SDL_FreeSurface(_target);
    if (_ttfStarted) TTF_Quit();
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

// Connects this renderer to the engine's global hooks. The token marks it as attached, so a second
// call does nothing until Detach has run.
void SdlRenderer::Attach() {
    if (_attachToken) return;
    _attachToken = std::make_shared<bool>(true);
    if (_fonts) {
        SdlFonts* fonts = _fonts.get();
        TextMetrics::SetMeasure(
            [fonts](char32_t character, float fontSize, const std::string& font, std::uint32_t styles) {
                // Advance is per unit of font size: an advance of 0.5 at size 40 measures 20.
                return fonts->Advance(character, SdlFonts::FaceFor(font, styles)) * fontSize;
            });
        TextMetrics::SetCharacterQuery([fonts](char32_t character, const std::string& font) {
            return fonts->HasGlyph(character, SdlFonts::FaceFor(font, FontStyleNormal));
        });
    }
    Engine::SetRenderer([this] { Render(); });
    if (_window) InstallSdlClipboard();
    if (_input) {
        // The engine keeps its pollers for the whole run: once this back-end
        // is detached or gone, its poller does nothing.
        Input::Install();
        // The poller holds only a weak reference, so it cannot keep the token alive, and it
        // touches input only while the token exists. Attaching again after Detach makes a new
        // token and adds a new poller; the old one stays idle.
        Engine::AddInputPoller([token = std::weak_ptr<bool>(_attachToken), input = _input.get()] {
            if (token.lock()) input->Poll();
        });
    }
}

void SdlRenderer::Detach() {
    if (!_attachToken) return;
    // Dropping the only strong reference is what silences the input poller, which cannot be
    // removed from the engine.
    _attachToken.reset();
    Engine::SetRenderer(nullptr);
    if (_fonts) {
        TextMetrics::SetMeasure(nullptr);
        TextMetrics::SetCharacterQuery(nullptr);
    }
    if (_window) Clipboard::SetBackend({});
}

// Draws one frame. Canvases are updated before the list is collected, so the items show this
// frame's layout.
void SdlRenderer::Render() {
    Canvas::ForceUpdateCanvases();
    const DrawList list = CollectDrawList();
    std::vector<Camera*> cameras = Camera::allCameras();
    // Lower depth draws first. The sort is stable, so cameras of equal depth keep the order in
    // which they were listed.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    SDL_RenderSetClipRect(_renderer, nullptr);
    // The line above changed SDL's clip behind the painter's back. Without this call, a first item
    // with the same clip as the last frame's final one would skip setting it and draw unclipped.
    _painter->BeginFrame();
    const bool cleared = ClearDirect(cameras.empty() ? nullptr : cameras.front());
    if (!cleared) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        const SDL_Rect viewport = Viewport(camera);
        // Only the lowest camera paints its background; later ones draw over the picture so far.
        // ClearDirect has already painted it when it returned true.
        if (i == 0 && !cleared) {
            const Color bg = camera.backgroundColor;
            SDL_SetRenderDrawColor(_renderer, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
            // Opaque, so no blending: a software renderer then fills at memory speed.
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(_renderer, &viewport);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        }
        for (const DrawItem* item : WorldItemsFor(list, camera)) _painter->Draw(*item, &camera, &viewport);
    }
    // Overlay items come after all the cameras, so they lie on top, and with no camera their
    // points are screen pixels.
    for (const DrawItem& item : list.overlay) _painter->Draw(item, nullptr, nullptr);
    // Quads may still be queued here; they have to be drawn before the frame is captured or
    // presented.
    _painter->Flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
    _textures->EndFrame();

    // Has to happen before presenting, since SDL does not promise that the back buffer keeps its
    // contents afterwards.
    if (_captureNext || (_captureOnQuit && Application::quitRequested())) Capture();
    _captureNext = false;
    if (_window) SDL_RenderPresent(_renderer);
}

// Black where the first camera does not draw, its background where it does,
// each pixel written once: the same picture as a clear followed by the
// camera's fill. False, with nothing drawn, when the picture cannot be
// written straight into.
bool SdlRenderer::ClearDirect(const Camera* first) {
    // _fill exists only off-screen, so a window always takes the ordinary clear.
    if (!_fill || !_fill->Ready()) return false;
    const SDL_Rect full{0, 0, _target->w, _target->h};
    const SDL_Color black{0, 0, 0, 255};
    SDL_Rect inside;
    const SDL_Rect viewport = first ? Viewport(*first) : full;
    // With no camera, or one whose viewport lies wholly outside the picture, everything is black.
    if (!first || !SDL_IntersectRect(&full, &viewport, &inside)) {
        _fill->Fill(std::span<const SDL_Rect>(&full, 1), black);
        return true;
    }
    const int right = inside.x + inside.w, bottom = inside.y + inside.h;
    // Strips above, below, left and right of the camera's part. For a 100x200 picture with inside
    // at (10, 20) sized 60x150 they are 100x20, 100x30, 10x150 and 30x150; with the 60x150 inside
    // that makes 20000 pixels, each covered once.
    const SDL_Rect around[4] = {{0, 0, full.w, inside.y},
                                {0, bottom, full.w, full.h - bottom},
                                {0, inside.y, inside.x, inside.h},
                                {right, inside.y, full.w - right, inside.h}};
    _fill->Fill(around, black);
    const Color bg = first->backgroundColor;
    _fill->Fill(std::span<const SDL_Rect>(&inside, 1), {Channel(bg.r), Channel(bg.g), Channel(bg.b), 255});
    return true;
}

// Reads the frame into a new surface and swaps it in only on success, so a failed read keeps the
// earlier capture.
void SdlRenderer::Capture() {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return;
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0) {
        Log::Warning(std::string("[Renderer] Cannot read the frame back: ") + SDL_GetError());
        SDL_FreeSurface(frame);
        return;
    }
    if (_capture) SDL_FreeSurface(_capture);
    _capture = frame;
}

// Writes the last captured frame as a PNG. It returns false with error set on failure; the Storage
// calls report theirs by throwing, which is turned into the same result here.
bool SdlRenderer::SaveCapture(const std::filesystem::path& file, std::string& error) const {
    if (!_capture) {
        error = "no frame was drawn";
        return false;
    }
    // Written beside the target and renamed over it: the temporary is made
    // exclusively (never through a link planted under its name), and a
    // target that is a device or a folder is never replaced.
    Storage::TemporaryFile temporary;
    try {
        Storage::RefuseNonRegularTarget(file);
        temporary = Storage::CreateTemporaryBeside(file);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // Closes and removes the temporary file, for the failures between its creation and the final
    // replace.
    auto discard = [&temporary] {
        if (temporary.fd >= 0) ::close(temporary.fd);
        temporary.fd = -1;
        ::unlink(temporary.path.c_str());
    };
    // The stream closes the descriptor it is given, so it gets a duplicate and temporary.fd stays
    // open for the replace step.
    const int writerFd = ::dup(temporary.fd);
    FILE* stream = writerFd >= 0 ? ::fdopen(writerFd, "wb") : nullptr;
    if (!stream) {
        // When fdopen fails it does not take over the descriptor, so the duplicate is closed by
        // hand.
        if (writerFd >= 0) ::close(writerFd);
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        discard();
        return false;
    }
    // SDL_TRUE hands the stream to SDL, which closes it together with the RWops. If no RWops could
    // be made, the stream is still ours to close.
    SDL_RWops* out = SDL_RWFromFP(stream, SDL_TRUE);
    if (!out) {
        std::fclose(stream);
        error = "cannot write " + file.string() + ": " + SDL_GetError();
        discard();
        return false;
    }
    // IMG_SavePNG_RW closes the stream (and so its file) when asked to.
    if (IMG_SavePNG_RW(_capture, out, 1) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        discard();
        return false;
    }
    try {
        // By now the PNG stream is closed and its buffer written out, so the target is replaced by
        // a finished file.
        Storage::ReplaceWithTemporary(temporary, file);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace engine
