#pragma once

#include <memory>
#include <string>

namespace bfn {

class ILanguageCodeProvider {
public:
    virtual ~ILanguageCodeProvider() = default;
    virtual std::string LanguageCode() const = 0;

    static std::unique_ptr<ILanguageCodeProvider> Create();
};

class LanguageCodeProvider final : public ILanguageCodeProvider {
public:
    static constexpr const char* DefaultValue = "en-US";
    std::string LanguageCode() const override { return DefaultValue; }
};

// Asks the language-code plug-in for the device's locale; any failure of
// the plug-in is logged as an exception and gives "en-US".
class AndroidLanguageCodeProvider final : public ILanguageCodeProvider {
public:
    static constexpr const char* PluginClassName = "com.brightfen.languageCode.LanguageCode";
    std::string LanguageCode() const override;
};

}  // namespace bfn
