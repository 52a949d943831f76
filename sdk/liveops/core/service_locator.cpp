/*
 * Keeps one type-erased shared pointer per registered type. The header's templates turn a type
 * into its type_info and cast the pointer back, so a lookup matches the exact type used at
 * registration, not a base or derived one. Null registrations, replacements and missed lookups are
 * logged, not thrown.
 */
#include "sdk/liveops/core/service_locator.h"

#include <utility>

#include "engine/core/type_name.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

ServiceLocator::ServiceLocator(ILoggerFactory& loggerFactory)
    : logger(LiveOpsLoggerFactoryExtensions::GetServiceLocatorLogger(loggerFactory)) {}

void ServiceLocator::ReportNullService() {
    if (const ILogHandler* error = logger->Error()) error->Log("Trying to register null service.");
}

void ServiceLocator::Store(const std::type_info& type, std::shared_ptr<void> service) {
    // try_emplace leaves an existing slot as it was, so added tells a first registration from a
    // replacement; the new service is then written on both paths.
    auto [slot, added] = services.try_emplace(type, nullptr);
    if (!added) {
        if (const ILogHandler* warning = logger->Warning())
            warning->Log("Service " + engine::TypeName(type) + " is already registered. Overwriting.");
    }
    slot->second = std::move(service);
}

std::shared_ptr<void> ServiceLocator::Find(const std::type_info& type) const {
    const auto found = services.find(type);
    if (found != services.end()) return found->second;
    if (const ILogHandler* error = logger->Error())
        error->Log("Service " + engine::TypeName(type) + " is not registered.");
    return nullptr;
}

}  // namespace bfn::liveops
