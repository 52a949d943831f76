#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mechanics/tutorial/tutorial_data_model.h"

namespace lexiburst::test {

// A tutorial of one step per word, each on a board of its own letters (row
// after row) on a grid of the given size.
inline std::shared_ptr<TutorialDataModel> MakeTutorial(const std::vector<std::string>& words, int rows = 2,
                                                      int columns = 2) {
    auto tutorial = std::make_shared<TutorialDataModel>();
    tutorial->enabled = true;
    tutorial->gridSize = {rows, columns};
    for (const std::string& word : words) {
        auto step = std::make_shared<TutorialStepDataModel>();
        step->targetWord = word;
        step->stepDescription = "Trace " + word;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                ConfigCellDataModel cell;
                cell.row = row;
                cell.column = column;
                const std::size_t at = static_cast<std::size_t>(row * columns + column);
                cell.letters = std::string(1, at < word.size() ? word[at] : 'e');
                step->stepBoard.board.cells.emplace_back(cell);
            }
        tutorial->tutorialSteps.push_back(step);
    }
    return tutorial;
}

}  // namespace lexiburst::test
