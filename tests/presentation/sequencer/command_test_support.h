#pragma once

#include <functional>
#include <memory>

#include "presentation/sequencer/sequencer_command.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// Runs one runtime command the way a step does, counting its completions.
class CommandTest : public EngineTest {
protected:
    std::shared_ptr<ISequencerCommand> Make(const BaseSequencerCommandSo& asset, const SequencerTarget& target) {
        command = asset.CreateInstance(target);
        command->Init();
        return command;
    }

    std::function<void()> Counter() {
        return [this] { ++completions; };
    }
    void Execute() { command->Execute(Counter()); }

    std::shared_ptr<ISequencerCommand> command;
    int completions = 0;
};

}  // namespace lexiburst::test
