#pragma once

#include <cstdint>
#include <memory>

#include "board/invisible_hand/invisible_hand_strategy.h"
#include "board/letters/letter_factory.h"
#include "foundation/random/tracked_random.h"

namespace lexiburst {

// Stands in for the assist search until it exists: every tile of the
// candidate board that has no letter gets one drawn by the letter factory's
// weights, from the strategy's own generator.
class SimpleLetterStrategy final : public InvisibleHandStrategy {
public:
    // Throws std::invalid_argument without a factory.
    SimpleLetterStrategy(std::shared_ptr<const LetterFactory> letterFactory, std::int32_t seed);

    void Init(const std::optional<InvisibleHandSettings>& settings,
              std::shared_ptr<const CandidateBoardDataModel> candidate,
              const std::vector<std::string>& desiredLetters) override;
    // nullptr without a candidate board, or when cancelled.
    std::shared_ptr<InvisibleHandResults> Execute(const engine::CancellationToken& token) override;

private:
    std::shared_ptr<const LetterFactory> _letterFactory;
    TrackedRandom _random;
    std::shared_ptr<const CandidateBoardDataModel> _candidate;
};

}  // namespace lexiburst
