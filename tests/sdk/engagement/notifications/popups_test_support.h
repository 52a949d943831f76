/*
 * Provides a trigger source that tests can set and a popup that records its calls. Show writes to
 * the journal and either completes at once or leaves a task open until Finish is called, which
 * lets a test decide how long the popup stays on screen.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/json/json_text.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/popup.h"
#include "sdk/engagement/notifications/popup_trigger_config.h"
#include "tests/sdk/core/settable_data_source.h"

namespace popups_test {

template <typename T>
using ScriptedSource = sdk_test::SettableDataSource<T>;

using TriggerSource = ScriptedSource<bfn::PopupTriggerConfig>;

// A popup with the default tests that notes each Show in a shared journal
// and finishes when the test says so (at once unless `holds`).
class RecordingPopup final : public bfn::Popup {
public:
    RecordingPopup(std::string name, std::shared_ptr<TriggerSource> source, std::vector<std::string>& journal)
        : Popup(std::move(source)),
          _name(std::move(name)),
          _journal(journal),
          _logger(bfn::LoggerFactory::Default()->GetLogger(bfn::LogTags{"BFNSDK", "Popups"})) {}

    const bfn::ILogger<>& Logger() const override { return *_logger; }
    std::string Name() const override { return _name; }
    engine::Task<> Show(std::string source) override {
        _journal.push_back("show " + _name + " from " + source);
        if (!holds) return engine::Task<>::CompletedTask();
        // A completion source can be completed only once, so each held Show gets a new one. Finish
        // acts on the latest.
        pending = engine::TaskCompletionSource<>();
        return pending.GetTask();
    }
    void Finish() {
        // Noted before the task completes, so "done" stands in the journal ahead of anything the
        // completion sets off.
        _journal.push_back("done " + _name);
        pending.TrySetResult();
    }

    bool holds = false;
    engine::TaskCompletionSource<> pending;

private:
    std::string _name;
    // A reference, so the journal must live for as long as the popup may write to it.
    std::vector<std::string>& _journal;
    std::shared_ptr<bfn::ILogger<>> _logger;
};

}  // namespace popups_test
