/*
 * Holds an optional override of the safe rectangle; while none is set, Get builds the full screen
 * from its current size, so the answer follows resizes.
 */
#include "engine/camera/safe_area.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/core/reset_registry.h"

namespace engine {

namespace {
std::optional<Rect> area;
const bool kReset = ResetRegistry::Register([] { area.reset(); });
}  // namespace

Rect SafeArea::Get() {
    (void)kReset;
    if (area) return *area;
    return {0.0f, 0.0f, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

void SafeArea::Set(Rect value) { area = value; }
void SafeArea::Clear() { area.reset(); }

}  // namespace engine
