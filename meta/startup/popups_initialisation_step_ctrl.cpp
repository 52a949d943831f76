/*
 * Shows the start-up popups for this step's location and completes the step when they are done,
 * polling once a frame for the host builder, its initialisation and the popups in turn.
 */
#include "meta/startup/popups_initialisation_step_ctrl.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "host_bridge/host/host_builder.h"

namespace lexiburst {

namespace {

// An exception pointer can be read only by throwing it again; a null one, or a type not derived
// from std::exception, gives the fallback text.
std::string Describe(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

}  // namespace

void PopupsInitialisationStepCtrl::Initialise() {
    InitialisationStepCtrl::Initialise();
    StartRoutine(ShowPopups());
}

engine::Routine PopupsInitialisationStepCtrl::ShowPopups() {
    while (!HostBuilder::Instance()) co_await engine::NextFrame{};
    engine::Task<bool> host = HostBuilder::Instance()->WaitForInitialization();
    while (!host.IsCompleted()) co_await engine::NextFrame{};
    // Fetched again because frames may have passed during the wait. Without a builder or a popup
    // manager the step completes with nothing shown.
    HostBuilder* builder = HostBuilder::Instance();
    if (auto popups = builder ? builder->PopupManager() : nullptr) {
        popups->IncrementAppStartCount();
        engine::Task<> shown = popups->ShowPopups(Location);
        while (!shown.IsCompleted()) co_await engine::NextFrame{};
        // The splash goes on either way: a popup that fails must not hold it.
        if (shown.IsFaulted())
            engine::Log::Error("[PopupsInitialisationStepCtrl] The start-up popups failed: " + Describe(shown.Exception()));
    }
    SetComplete();
}

}  // namespace lexiburst
