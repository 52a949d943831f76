#pragma once

#include <cstdint>

#include "engine/platform/platform_plugins.h"

namespace bfn {

// The phone's resume-time plug-in: an object that, while enabled, knows how
// long ago the activity last started. Off Android there is no such object:
// the proxy stays empty and answers -1.
class ResumeTimeAndroidProxy {
public:
    static constexpr const char* ClassName = "com.brightfen.telemetry.AndroidResumeTime";

    // On Android, enabling makes the object if there is none and looks its
    // methods up; a failed look-up is logged and thrown again.
    void SetEnabled(bool enable);
    // -1 without an object.
    std::int32_t GetMillisecondsSinceResumeAttempt();
    bool HasObject() const { return static_cast<bool>(_object); }

private:
    void CreateObject();
    void RetrieveMethods();

    engine::PluginObjectHandle _object;
    const char* _setEnabledMethod = nullptr;
    const char* _getTimeMethod = nullptr;
};

class ResumeTimeHelper {
public:
    void SetEnabled(bool enable) { _proxy.SetEnabled(enable); }
    std::int32_t GetMillisecondsSinceResumeAttempt() { return _proxy.GetMillisecondsSinceResumeAttempt(); }

private:
    ResumeTimeAndroidProxy _proxy;
};

}  // namespace bfn
