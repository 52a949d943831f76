/*
 * Asks the platform plug-in for the locale and turns a failure into the default tag, so callers
 * need no error handling of their own for a plug-in that is absent or broken.
 */
#include "sdk/core/device/language_code_provider.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/platform_plugins.h"

namespace bfn {

std::unique_ptr<ILanguageCodeProvider> ILanguageCodeProvider::Create() {
    return std::make_unique<AndroidLanguageCodeProvider>();
}

std::string AndroidLanguageCodeProvider::LanguageCode() const {
    try {
        engine::PluginObjectHandle plugin = engine::PlatformPlugins::NewObject(PluginClassName);
        // Thrown only to reach the handler below, so that a null instance is logged and answered
        // like a failed call.
        if (!plugin) throw engine::PluginError(std::string(PluginClassName) + " gave no instance");
        const std::optional<std::string> locale = plugin.Call<std::optional<std::string>>("getDefaultLocale");
        // A plug-in that answers null has nothing better than the default either.
        return locale.value_or(LanguageCodeProvider::DefaultValue);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return LanguageCodeProvider::DefaultValue;
    }
}

}  // namespace bfn
