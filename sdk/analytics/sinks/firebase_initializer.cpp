/*
 * Runs Firebase's dependency check once and shares the answer through one completion source. Init
 * creates the source and starts RunCheck on it, then waits on its task as later callers do.
 * RunCheck settles the availability flag before it completes the source, so a resumed waiter reads
 * the final flag. A check that throws becomes a false result, not an exception in the waiters.
 */
#include "sdk/analytics/sinks/firebase_initializer.h"

#include <exception>
#include <string>

#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/analytics/sinks/vendor/firebase_analytics_api.h"

namespace bfn {

namespace {

// The exception's type can only be examined in a catch clause, hence the rethrow. Anything not
// derived from std::exception carries no text to log.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

engine::Task<bool> FirebaseInitializer::Init() {
    if (!_initializationTcs) {
        // Set before RunCheck starts, so that another Init finds the source and does not start a
        // second check.
        _initializationTcs.emplace();
        // Runs to its first wait now, so a check that answers at once has
        // answered before this returns.
        RunCheck(*_initializationTcs).Forget();
    }
    const engine::Task<bool> initialization = _initializationTcs->GetTask();
    co_return co_await initialization;
}

engine::Task<bool> FirebaseInitializer::RunCheck(engine::TaskCompletionSource<bool> completion) {
    const auto logger = AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger(*LoggerFactory::Default());
    std::exception_ptr failure;
    FirebaseDependencyStatus status = FirebaseDependencyStatus::UnavailableOther;
    try {
        const auto check = FirebaseAnalyticsApi::Instance()->CheckAndFixDependenciesAsync();
        status = co_await check;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (const ILogHandler* error = logger->Error()) error->Log("Failed to initialize Firebase: " + Describe(failure));
        completion.TrySetResult(false);
        co_return false;
    }
    const bool available = status == FirebaseDependencyStatus::Available;
    isFirebaseAvailable = available;
    completion.TrySetResult(available);
    if (const ILogHandler* info = logger->Info()) info->Log("Firebase Initialized");
    co_return available;
}

}  // namespace bfn

