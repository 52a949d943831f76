#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bfn {

struct CrashlyticsConstants {
    static constexpr const char* LogTag = "Crashlytics";
};

// Key-value metadata that crash reports carry, so that a crash can be
// matched to the player and to what the app was doing.
class ICrashlytics {
public:
    virtual ~ICrashlytics() = default;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
};

// One crash reporter's store of metadata. Never throws: a failure is logged.
class ICrashlyticsSink {
public:
    virtual ~ICrashlyticsSink() = default;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
};

// Hands each pair to every sink, in the order given.
class Crashlytics final : public ICrashlytics {
public:
    explicit Crashlytics(std::vector<std::shared_ptr<ICrashlyticsSink>> sinks) : _sinks(std::move(sinks)) {}

    void SetMetadata(const std::string& key, const std::string& value) override {
        for (const auto& sink : _sinks) sink->SetMetadata(key, value);
    }

private:
    std::vector<std::shared_ptr<ICrashlyticsSink>> _sinks;
};

}  // namespace bfn
