#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The pixels a set of rectangles covers within an area, as rectangles that
// do not overlap: each pixel row's runs, with runs of equal rows joined into
// one rectangle. Filling them in one colour leaves the same pixels as
// filling every rectangle of the set, without painting a pixel twice.
class RectUnion {
public:
    // Appends the union to `out`. An area of more than kMaxPixels is refused
    // (false, nothing appended): its row masks would cost more than they save.
    bool Cover(std::span<const SDL_Rect> rects, const SDL_Rect& area, std::vector<SDL_Rect>& out);
    static constexpr long long kMaxPixels = 4 << 20;

private:
    struct Run {
        int from, to;  // columns, end excluded
    };
    void Runs(const std::uint64_t* row, int x0, std::vector<Run>& into) const;

    int _words = 0;  // 64-pixel words a row
    std::vector<std::uint64_t> _rows;
    std::vector<Run> _previous, _current;
};

}  // namespace engine
