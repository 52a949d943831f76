#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "foundation/flow/sequencer_step_condition_ctrl.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

using SequenceLog = std::vector<std::string>;

// How a recording command finishes once executed.
enum class Finish {
    Instant,      // reports completion inside Execute
    Twice,        // reports completion twice inside Execute
    Tween,        // a tween of `seconds` reports it
    ByTheTest,    // the test calls Complete()
};

// A command that writes each call it gets into a shared log as "name:call".
class RecordingCommand : public ISequencerCommand {
public:
    RecordingCommand(std::string name, Finish finish, double seconds, std::shared_ptr<SequenceLog> log)
        : _name(std::move(name)), _finish(finish), _seconds(seconds), _log(std::move(log)) {}

    void Init() override { Write("init"); }
    void SequenceTriggered() override { Write("triggered"); }
    void Execute(std::function<void()> onCommandComplete) override {
        Write("execute");
        _onComplete = std::move(onCommandComplete);
        switch (_finish) {
            case Finish::Twice:
                _onComplete();
                [[fallthrough]];
            case Finish::Instant:
                _onComplete();
                break;
            case Finish::Tween:
                if (_tween) _tween->Kill();
                _tween = engine::Tweens::To([this] { return _value; }, [this](float v) { _value = v; }, 1.0f,
                                            static_cast<float>(_seconds));
                _tween->OnComplete([callback = _onComplete] { callback(); });
                break;
            case Finish::ByTheTest:
                break;
        }
    }
    void Restore() override { Write("restore"); }
    void Disable() override {
        Write("disable");
        if (_tween) _tween->Kill();
    }

    void Complete() {
        if (_onComplete) _onComplete();
    }

private:
    void Write(const std::string& call) { _log->push_back(_name + ":" + call); }

    std::string _name;
    Finish _finish;
    double _seconds;
    std::shared_ptr<SequenceLog> _log;
    std::function<void()> _onComplete;
    engine::TweenPtr _tween;
    float _value = 0.0f;
};

// The asset of a recording command; it keeps the last instance it made so a
// test can finish it. With `throws` set it refuses every target.
class RecordingCommandSo : public BaseSequencerCommandSo {
public:
    RecordingCommandSo(std::string name, Finish finish, std::shared_ptr<SequenceLog> log, double seconds = 0.5)
        : name(std::move(name)), finish(finish), seconds(seconds), log(std::move(log)) {}

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& target) const override {
        lastTarget = dynamic_cast<engine::SceneObject*>(target.Get());
        if (throws) throw std::invalid_argument(name + " is missing a Thing component");
        lastInstance = std::make_shared<RecordingCommand>(name, finish, seconds, log);
        return lastInstance;
    }

    std::string name;
    Finish finish;
    double seconds;
    std::shared_ptr<SequenceLog> log;
    bool throws = false;
    mutable std::shared_ptr<RecordingCommand> lastInstance;
    mutable engine::SceneObject* lastTarget = nullptr;
};

// A condition with a set answer.
class FixedConditionCtrl : public SequencerStepConditionCtrl {
public:
    bool answer = true;
    bool CanTriggerStep() override { return answer; }
};

class SequencerTest : public EngineTest {
protected:
    // A step whose five events are written into the log as "name:event".
    std::shared_ptr<SequencerStepCtrl> MakeStep(const std::string& name, std::shared_ptr<RecordingCommandSo> command = {},
                                                double delay = 0.0, bool join = false) {
        auto step = std::make_shared<SequencerStepCtrl>();
        step->command = std::move(command);
        step->commandExecutionDelay = delay;
        step->joinWithNextStep = join;
        Record(step->stepEvents.onStepStart, name + ":step start");
        Record(step->stepEvents.onCommandExecute, name + ":command execute");
        Record(step->stepEvents.onCommandComplete, name + ":command complete");
        Record(step->stepEvents.onStepComplete, name + ":step complete");
        return step;
    }

    std::shared_ptr<RecordingCommandSo> MakeCommand(const std::string& name, Finish finish, double seconds = 0.5) {
        return std::make_shared<RecordingCommandSo>(name, finish, log, seconds);
    }

    // A sequencer on a new active object, its run events logged, initialised.
    SequencerCtrl* MakeSequencer(std::vector<std::shared_ptr<SequencerStepCtrl>> steps) {
        object = engine::SceneObject::Create("Sequence");
        auto* sequencer = object->AddComponent<SequencerCtrl>();
        sequencer->sequenceSteps = std::move(steps);
        Record(sequencer->onSequenceStart, "sequence start");
        Record(sequencer->onSequenceComplete, "sequence complete");
        sequencer->Init();
        return sequencer;
    }

    std::function<void()> Callback(const std::string& entry = "callback") {
        return [log = log, entry] { log->push_back(entry); };
    }

    void Record(engine::Event<>& event, const std::string& entry) {
        event.Add([log = log, entry] { log->push_back(entry); });
    }

    // What was logged since the last call.
    SequenceLog TakeLog() { return std::exchange(*log, {}); }

    std::shared_ptr<SequenceLog> log = std::make_shared<SequenceLog>();
    engine::SceneObject* object = nullptr;
};

}  // namespace lexiburst::test
