/*
 * Hands out loggers that share their factory's settings, cached by prefix and type so that equal
 * requests get the same instance. A request builds its prefix first, then finds or fills its cache
 * slot under the factory's mutex. The default factory is made on first use under a lock of its
 * own.
 */
#include "sdk/core/logging/logger_factory.h"

#include "engine/core/type_name.h"

namespace bfn {

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos; }

}  // namespace

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = engine::TypeName(type);
    // The last "::" outside template arguments ends the namespaces.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        // Separators inside brackets are skipped: in "a::B<c::D>" only the first "::" is at depth
        // 0, so start becomes 3 and the result is "B<c::D>".
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

std::shared_ptr<LoggerFactory> LoggerFactory::Default() {
    std::lock_guard lock(_defaultMutex);
    if (!_default) _default = std::make_shared<LoggerFactory>();
    return _default;
}

// Tags "Net" and "Http" with type "Client" give "[Net][Http]<Client> ", and without a type
// "[Net][Http] ". With no type and only blank tags the result is empty, with no trailing space.
std::string LoggerFactory::CreateFullPrefix(const LogTags& tags, std::string_view typeName) {
    std::string prefix;
    for (const auto& tag : tags) {
        if (IsBlank(tag)) continue;
        prefix += '[';
        prefix += tag;
        prefix += ']';
    }
    if (!typeName.empty()) {
        prefix += '<';
        prefix += typeName;
        prefix += "> ";
    } else if (!prefix.empty()) {
        prefix += ' ';
    }
    return prefix;
}

LoggerFactory::LoggerFactory() : _settings(std::make_shared<LoggerSettings>()) {}

std::shared_ptr<ILogger<>> LoggerFactory::GetDefaultLogger() {
    std::lock_guard lock(_mutex);
    if (!defaultLogger) defaultLogger = std::make_shared<EngineLogger<>>(_settings, std::string());
    return defaultLogger;
}

std::shared_ptr<ILogger<>> LoggerFactory::GetLogger(const LogTags& tags) {
    std::string prefix = CreateFullPrefix(tags);
    // Returns before the lock below is taken, since GetDefaultLogger locks _mutex itself.
    if (prefix.empty()) return GetDefaultLogger();
    std::lock_guard lock(_mutex);
    // The void type keeps untyped loggers apart from typed ones whose prefix happens to be equal.
    auto& slot = loggers[Key(prefix, std::type_index(typeid(void)))];
    if (!slot) slot = std::make_shared<EngineLogger<>>(_settings, std::move(prefix));
    return slot;
}

std::shared_ptr<ILogger<>> LoggerFactory::GetTypedLogger(const LogTags& tags, std::type_index type,
                                                         std::string_view typeName, const MakeLogger& make) {
    std::string prefix = CreateFullPrefix(tags, typeName);
    std::lock_guard lock(_mutex);
    auto& slot = loggers[Key(prefix, type)];
    // Called only on a miss and with _mutex held, so other threads' requests wait until make
    // returns.
    if (!slot) slot = make(_settings, std::move(prefix));
    return slot;
}

}  // namespace bfn
