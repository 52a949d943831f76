#pragma once

namespace lexiburst {

// The shortest and longest word allowed now, both inclusive.
//
// Until the game state and the level records are in, this is the rule for
// play outside a level (3 to 9 letters); the level's own limits in level
// play come with them.
struct GetWordLengthLimitQry {
    static constexpr int DefaultMinimum = 3;
    static constexpr int DefaultMaximum = 9;

    static int Minimum() { return DefaultMinimum; }
    static int Maximum() { return DefaultMaximum; }
};

}  // namespace lexiburst
