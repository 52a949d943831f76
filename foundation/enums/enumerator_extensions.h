#pragma once

#include <iterator>

namespace lexiburst {

struct EnumeratorExtensions {
    // Takes the next element of [it, end) into `peek` and advances past it;
    // at the end `peek` becomes the default value and the result is false.
    template <std::input_iterator It, std::sentinel_for<It> End, typename T>
    static bool MoveNextWithPeek(It& it, const End& end, T& peek) {
        if (it == end) {
            peek = T{};
            return false;
        }
        peek = *it;
        ++it;
        return true;
    }
};

}  // namespace lexiburst
