/*
 * Gathers what a haptics module logs and saves into public members that a test reads or changes
 * directly. Messages from the three loggers land in one list in order of arrival, and the query
 * methods filter that list afterwards. Settings live in one shared object, so a change made
 * through its interface shows up in the test's own pointer without any save.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/engagement/haptics/haptic_feedback.h"

namespace lexiburst::test {

// A host for the haptics module: lines are kept as "info: ...", "warning: ..."
// and "error: ..."; levels can be turned off.
class RecordingHapticProxy final : public bfn::IHapticFeedbackProxy {
public:
    class Data final : public bfn::IHapticFeedbackData {
    public:
        bool HapticFeedbackEnabled() const override { return enabled; }
        void SetHapticFeedbackEnabled(bool value) override { enabled = value; }
        bool enabled = true;
    };

    bool info = true;
    std::vector<std::string> lines;
    std::shared_ptr<Data> data = std::make_shared<Data>();
    int saves = 0;

    // Null while info is off, so a caller has to check before logging; warnings and errors have no
    // such switch.
    const bfn::IHapticFeedbackLogger* InfoLogger() const override { return info ? &_info : nullptr; }
    const bfn::IHapticFeedbackLogger* WarningLogger() const override { return &_warning; }
    const bfn::IHapticFeedbackLogger* ErrorLogger() const override { return &_error; }
    std::shared_ptr<bfn::IHapticFeedbackData> GetData() override { return data; }
    // Only counts the save: the argument is dropped, and GetData keeps returning the object held
    // in data.
    void SetData(std::shared_ptr<bfn::IHapticFeedbackData>) override { ++saves; }

    std::vector<std::string> Infos() const { return Prefixed("info: "); }
    std::vector<std::string> Prefixed(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : lines)
            if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
        return found;
    }

private:
    struct Logger final : bfn::IHapticFeedbackLogger {
        Logger(RecordingHapticProxy& owner, std::string level) : owner(owner), level(std::move(level)) {}
        void Log(const std::string& message) const override { owner.lines.push_back(level + ": " + message); }
        // Refers back to the enclosing proxy, which lets the const Log append to its lines.
        RecordingHapticProxy& owner;
        std::string level;
    };
    Logger _info{*this, "info"};
    Logger _warning{*this, "warning"};
    Logger _error{*this, "error"};
};

}  // namespace lexiburst::test
