#pragma once

#include <memory>

namespace engine {
class SceneObject;
}

namespace lexiburst {

// One authored presentation step, made for a scene object from its asset.
class SequencerCommand {
public:
    virtual ~SequencerCommand() = default;
};

// The asset a command is made from.
class SequencerCommandSo {
public:
    virtual ~SequencerCommandSo() = default;
    virtual std::shared_ptr<SequencerCommand> CreateInstance(engine::SceneObject* target) const = 0;
};

}  // namespace lexiburst
