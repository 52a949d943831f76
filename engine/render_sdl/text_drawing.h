#pragma once

#include <functional>

#include "engine/math/vector.h"

struct SDL_Renderer;
struct SDL_FPoint;

namespace engine {

class SdlFonts;
class Text;

// Draws a text from its mesh: each visible character's glyph, in the face
// its styles pick, stretched over the character's quad as components left
// it (moved, scaled, turned) and tinted by the quad's vertex colours; then
// the underlines and strike-throughs of its lines. toScreen takes a point
// of the text's local space to the target's pixels; pixelsPerUnit is how
// many pixels one local unit covers there, for the raster size.
void DrawTextMesh(SDL_Renderer* renderer, SdlFonts& fonts, const Text& text, float alpha,
                  const std::function<SDL_FPoint(Vector3)>& toScreen, float pixelsPerUnit);

}  // namespace engine
