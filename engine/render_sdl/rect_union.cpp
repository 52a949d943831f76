/*
 * Paints the rectangles into a bit mask, one bit a pixel, then reads the mask back row by row and
 * stacks equal rows into rectangles. Cover runs both passes, and Runs turns one mask row into
 * column runs. The mask and run buffers are members kept between calls to reuse their memory, so
 * one object cannot serve two calls at the same time.
 */
#include "engine/render_sdl/rect_union.h"

#include <algorithm>

namespace engine {

bool RectUnion::Cover(std::span<const SDL_Rect> rects, const SDL_Rect& area, std::vector<SDL_Rect>& out) {
    // Only the part of the area the rectangles reach.
    int x0 = area.x + area.w, y0 = area.y + area.h, x1 = area.x, y1 = area.y;
    for (const SDL_Rect& r : rects) {
        x0 = std::min(x0, std::max(r.x, area.x));
        y0 = std::min(y0, std::max(r.y, area.y));
        x1 = std::max(x1, std::min(r.x + r.w, area.x + area.w));
        y1 = std::max(y1, std::min(r.y + r.h, area.y + area.h));
    }
    // With no rectangles the bounds keep their inverted start values; an empty union is a success
    // with nothing appended.
    if (x1 <= x0 || y1 <= y0) return true;
    if (static_cast<long long>(x1 - x0) * (y1 - y0) > kMaxPixels) return false;
    const int width = x1 - x0, height = y1 - y0;
    _words = (width + 63) / 64;
    _rows.assign(static_cast<std::size_t>(_words) * static_cast<std::size_t>(height), 0);
    for (const SDL_Rect& r : rects) {
        const int left = std::max(r.x, x0) - x0, right = std::min(r.x + r.w, x1) - x0;
        const int top = std::max(r.y, y0) - y0, bottom = std::min(r.y + r.h, y1) - y0;
        if (right <= left || bottom <= top) continue;
        const int firstWord = left / 64, lastWord = (right - 1) / 64;
        // The masks keep the bits from left up and those up to right - 1. With left 3 and right 10
        // they hold bits 3 to 63 and 0 to 9, which together leave 3 to 9.
        const std::uint64_t firstMask = ~0ull << (left % 64);
        const std::uint64_t lastMask = ~0ull >> (63 - (right - 1) % 64);
        for (int y = top; y < bottom; ++y) {
            std::uint64_t* row = &_rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(_words)];
            if (firstWord == lastWord) {
                row[firstWord] |= firstMask & lastMask;
                continue;
            }
            row[firstWord] |= firstMask;
            for (int w = firstWord + 1; w < lastWord; ++w) row[w] = ~0ull;
            row[lastWord] |= lastMask;
        }
    }
    // Rows whose runs equal the row above's extend the rectangles started
    // there; any other row closes them and starts its own.
    std::size_t open = out.size();
    _previous.clear();
    for (int y = 0; y <= height; ++y) {
        _current.clear();
        if (y < height) Runs(&_rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(_words)], x0, _current);
        const bool same = y < height && y > 0 && _current.size() == _previous.size() &&
                          std::equal(_current.begin(), _current.end(), _previous.begin(),
                                     [](const Run& a, const Run& b) { return a.from == b.from && a.to == b.to; });
        if (same) {
            // Everything from open on came from the last differing row, so it all grows by one.
            // Three rows with the single run 2 to 5 give one rectangle of height 3. Entries the
            // caller already had in out lie before open and stay untouched.
            for (std::size_t i = open; i < out.size(); ++i) ++out[i].h;
            continue;
        }
        open = out.size();
        for (const Run& run : _current) out.push_back({run.from, y0 + y, run.to - run.from, 1});
        std::swap(_previous, _current);
    }
    return true;
}

void RectUnion::Runs(const std::uint64_t* row, int x0, std::vector<Run>& into) const {
    int start = -1;
    for (int w = 0; w < _words; ++w) {
        std::uint64_t bits = row[w];
        if (start < 0 && bits == 0) continue;
        // A fully covered word cannot end an open run, so it is passed over whole.
        if (start >= 0 && bits == ~0ull) continue;
        // Walk the changes between covered and uncovered in this word.
        int at = 0;
        while (at < 64) {
            if (start < 0) {
                const std::uint64_t rest = bits >> at;
                if (rest == 0) break;
                at += __builtin_ctzll(rest);
                start = w * 64 + at;
            } else {
                const std::uint64_t rest = ~bits >> at;
                // Covered up to the word's end: start stays set and the run carries on into the
                // next word. The test also keeps zero from __builtin_ctzll, whose result is then
                // undefined.
                if (at < 64 && rest == 0) break;
                at += __builtin_ctzll(rest);
                into.push_back({x0 + start, x0 + w * 64 + at});
                start = -1;
            }
        }
    }
    // Bits past the width are never set, so a run is still open here only when the width fills its
    // last word exactly.
    if (start >= 0) into.push_back({x0 + start, x0 + _words * 64});
}

}  // namespace engine
