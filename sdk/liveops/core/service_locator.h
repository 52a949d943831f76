#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "sdk/core/logging/logger_factory.h"

namespace bfn::liveops {

// The live-ops modules find each other's services here, by the type each was
// registered under (usually an interface), so an installer needs to know
// only what it takes and what it gives. Main thread only.
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    // A null service is refused and the earlier one kept; a second service
    // under the same type replaces the first.
    template <typename T>
    void RegisterService(std::shared_ptr<T> service) {
        if (!service) {
            ReportNullService();
            return;
        }
        Store(typeid(T), std::static_pointer_cast<void>(std::move(service)));
    }

    // The service registered under T, or null (logged) when there is none.
    template <typename T>
    std::shared_ptr<T> GetService() const {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }

protected:
    virtual void ReportNullService() = 0;
    virtual void Store(const std::type_info& type, std::shared_ptr<void> service) = 0;
    virtual std::shared_ptr<void> Find(const std::type_info& type) const = 0;
};

class ServiceLocator final : public IServiceLocator {
public:
    explicit ServiceLocator(ILoggerFactory& loggerFactory);

protected:
    void ReportNullService() override;
    void Store(const std::type_info& type, std::shared_ptr<void> service) override;
    std::shared_ptr<void> Find(const std::type_info& type) const override;

private:
    std::shared_ptr<ILogger<>> logger;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
};

}  // namespace bfn::liveops
