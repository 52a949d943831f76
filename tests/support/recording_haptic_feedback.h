#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "sdk/engagement/haptics/haptic_feedback.h"

namespace lexiburst::test {

// A haptic device for tests: it reports support (until told otherwise) and
// records every call with the frame it came in (made on the main thread), shapes segment by segment.
// Safe to call from any thread.
class RecordingHapticFeedback final : public bfn::IHapticFeedback {
public:
    struct Segment {
        std::string kind;  // "Buzz", "Ramp" or "Pause"
        int durationMs = 0;
        float start = 0.0f;  // a buzz's intensity or a ramp's start scale
        float end = 0.0f;    // a ramp's end scale
        bool operator==(const Segment&) const = default;
    };

    class Shape final : public bfn::IHapticShape {
    public:
        explicit Shape(std::vector<Segment> segments) : segments(std::move(segments)) {}
        const std::vector<Segment> segments;
    };

    struct Call {
        // "IsHapticSupported", "Trigger", "BuildNewShape", "Register", "TriggerShape", "TriggerRaw",
        // "StopAll" or "SetHapticFeedbackEnabled"
        std::string what;
        int frame = 0;
        bfn::HapticType type = bfn::HapticType::Selection;  // for "Trigger"
        std::shared_ptr<const Shape> shape;                  // for "Register" and "TriggerShape"
    };

    std::atomic<bool> supported{true};
    // Each call of Trigger and TriggerShape throws while set, after recording.
    std::atomic<bool> failPlays{false};
    std::atomic<bool> failSupportQuery{false};
    std::atomic<bool> enabled{true};

    bool HapticFeedbackEnabled() const override { return enabled; }
    void SetHapticFeedbackEnabled(bool value) override {
        Record(MakeCall("SetHapticFeedbackEnabled"));
        enabled = value;
    }
    bool IsHapticAmplitudeSupported() const override { return false; }
    bool IsHapticUiSupported() const override { return false; }
    void TriggerRaw(int, float) override { Record(MakeCall("TriggerRaw")); }
    void StopAll() override { Record(MakeCall("StopAll")); }

    bool IsHapticSupported() const override {
        Record(MakeCall("IsHapticSupported"));
        if (failSupportQuery) throw std::runtime_error("the vibrator service is gone");
        return supported;
    }
    void Trigger(bfn::HapticType type) override {
        Record(MakeCall("Trigger", type));
        if (failPlays) throw std::runtime_error("the vibrator is busy");
    }
    std::shared_ptr<bfn::IShapeBuilder> BuildNewShape() override {
        Record(MakeCall("BuildNewShape"));
        return std::make_shared<Builder>(*this);
    }
    void TriggerShape(const std::shared_ptr<bfn::IHapticShape>& shape) override {
        Record(MakeCall("TriggerShape", bfn::HapticType::Selection, std::dynamic_pointer_cast<const Shape>(shape)));
        if (failPlays) throw std::runtime_error("the vibrator is busy");
    }

    std::vector<Call> Calls() const {
        std::lock_guard lock(_mutex);
        return _calls;
    }
    // The calls of one kind, in order.
    std::vector<Call> Calls(const std::string& what) const {
        std::vector<Call> found;
        for (auto& call : Calls())
            if (call.what == what) found.push_back(call);
        return found;
    }
    // Everything played, standard types and shapes alike.
    std::vector<Call> Plays() const {
        std::vector<Call> found;
        for (auto& call : Calls())
            if (call.what == "Trigger" || call.what == "TriggerShape") found.push_back(call);
        return found;
    }

private:
    class Builder final : public bfn::IShapeBuilder {
    public:
        explicit Builder(RecordingHapticFeedback& owner) : _owner(owner) {}
        IShapeBuilder& Buzz(int durationMs, float intensity) override {
            _segments.push_back({"Buzz", durationMs, intensity, 0.0f});
            _lastScale = intensity;
            return *this;
        }
        IShapeBuilder& Ramp(int durationMs, float startScale, float endScale) override {
            _segments.push_back({"Ramp", durationMs, startScale, endScale});
            _lastScale = endScale;
            return *this;
        }
        IShapeBuilder& Ramp(int durationMs, float endScale) override { return Ramp(durationMs, _lastScale, endScale); }
        IShapeBuilder& Pause(int durationMs) override {
            _segments.push_back({"Pause", durationMs, 0.0f, 0.0f});
            _lastScale = 0.0f;
            return *this;
        }
        std::shared_ptr<bfn::IHapticShape> Register() override {
            auto shape = std::make_shared<Shape>(std::move(_segments));
            _owner.Record(MakeCall("Register", bfn::HapticType::Selection, shape));
            return shape;
        }

    private:
        RecordingHapticFeedback& _owner;
        std::vector<Segment> _segments;
        float _lastScale = 0.0f;
    };

    static Call MakeCall(std::string what, bfn::HapticType type = bfn::HapticType::Selection,
                         std::shared_ptr<const Shape> shape = nullptr) {
        Call call;
        call.what = std::move(what);
        call.type = type;
        call.shape = std::move(shape);
        return call;
    }
    // Only the main thread may read the frame count; a call from another
    // thread is recorded at frame -1.
    void Record(Call call) const {
        call.frame = std::this_thread::get_id() == _mainThread ? engine::Time::frameCount : -1;
        std::lock_guard lock(_mutex);
        _calls.push_back(std::move(call));
    }

    const std::thread::id _mainThread = std::this_thread::get_id();
    mutable std::mutex _mutex;
    mutable std::vector<Call> _calls;
};

}  // namespace lexiburst::test
