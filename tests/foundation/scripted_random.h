#pragma once

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "wordgrid/letters/random_generator.h"

namespace lexiburst::test {

// A generator that hands out chosen values and records the integer bounds it
// was asked for, to check exactly which draws a helper makes.
class ScriptedRandom : public IRandomGenerator {
public:
    explicit ScriptedRandom(std::vector<double> doubles = {}, std::vector<int> ints = {})
        : _doubles(doubles.begin(), doubles.end()), _ints(ints.begin(), ints.end()) {}

    double NextDouble() override {
        ++doubleDraws;
        if (_doubles.empty()) throw std::logic_error("ScriptedRandom ran out of doubles");
        const double value = _doubles.front();
        _doubles.pop_front();
        return value;
    }

    // Without scripted integers, answers the lowest value of the range.
    int Next(int minInclusive, int maxExclusive) override {
        intBounds.emplace_back(minInclusive, maxExclusive);
        if (_ints.empty()) return minInclusive;
        const int value = _ints.front();
        _ints.pop_front();
        return value;
    }

    int doubleDraws = 0;
    std::vector<std::pair<int, int>> intBounds;

private:
    std::deque<double> _doubles;
    std::deque<int> _ints;
};

}  // namespace lexiburst::test
