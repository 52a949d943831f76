/*
 * Turns a configuration text into typed records by walking the registered definitions. For each
 * one it finds the token at the key, decides whether that is a file reference or an inline record,
 * then reads it and, if asked, validates it. Errors are gathered across the types, and a single
 * one turns the whole result into an error.
 */
#include "sdk/core/remote_config/remote_config_processor.h"

#include <exception>
#include <string>
#include <vector>

#include "sdk/core/remote_config/remote_config_registry.h"
#include "sdk/core/remote_config/validation_result_extensions.h"

namespace bfn {

namespace {

// Puts a line break between entries and none at the end; an empty list gives an empty text.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        out += lines[i];
    }
    return out;
}

}  // namespace

const ConfigTypeMap<RemoteConfigDefinition>& RemoteConfigProcessor::RegisteredConfigs() {
    return RemoteConfigRegistry::ConfigDefinitions();
}

// Follows the key one name per turn: "configs.chapter_set" looks up "configs", then "chapter_set"
// inside it. The result points into the document, so it is valid only while the document lives
// unchanged.
const engine::Json* RemoteConfigProcessor::FindToken(const engine::Json& document, std::string_view key) {
    if (key.empty()) return &document;
    const engine::Json* current = &document;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = key.find('.', start);
        const std::string name(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        // A path that runs through an array, a plain value or null counts as missing.
        if (!current->is_object()) return nullptr;
        const auto it = current->find(name);
        if (it == current->end()) return nullptr;
        current = &*it;
        if (dot == std::string_view::npos) return current;
        start = dot + 1;
    }
}

// Goes by the exact set of members: {"url":"u"} is a reference, with or without "manifest_url",
// while {"url":"u","size":2} is read as an inline record.
bool RemoteConfigProcessor::LooksLikeExternalReference(const engine::Json& token) {
    if (!token.is_object() || !token.contains("url")) return false;
    if (token.size() == 1) return true;
    return token.size() == 2 && token.contains("manifest_url");
}

RemoteConfigResult<ProcessedConfigs> RemoteConfigProcessor::ProcessConfigs(std::string_view configJson, bool validate,
                                                                           bool processExternalConfigInfo) {
    engine::Json document;
    try {
        document = engine::ParseJson(configJson);
    } catch (const std::exception& e) {
        return RemoteConfigResult<ProcessedConfigs>::Error(std::string("JToken deserialization failed: ") + e.what());
    }

    ProcessedConfigs processed;
    std::vector<std::string> errors;
    for (const auto& [typeIndex, definition] : RegisteredConfigs()) {
        const ConfigRecordType& type = definition.ConfigType;
        const engine::Json* token = FindToken(document, definition.Key);
        if (!token) {
            if (definition.IsRequired) {
                errors.push_back(type.SimpleName() + " validation failed: " + type.SimpleName() +
                                 " is null (must be not null).");
            } else {
                // An empty entry is still an entry: Contains is true for a missing optional
                // record, but false for one that is present as null.
                processed.Configs.Set(typeIndex, ConfigRecord{});
            }
            continue;
        }
        // Present but null: the document says nothing about the record, so
        // it gets no entry and, even when required, no error.
        if (token->is_null()) continue;

        // A type derived from ConfigInfo may have this shape as its own content, so for it the
        // caller's flag decides and not the shape.
        const bool isReference = !type.DerivesFromConfigInfo() && LooksLikeExternalReference(*token);
        if (isReference || (processExternalConfigInfo && type.DerivesFromConfigInfo())) {
            try {
                // Only the base ConfigInfo is filled, even for a derived type, so fields the
                // derived type adds are not kept here.
                auto info = std::make_shared<ConfigInfo>();
                engine::FromJson(*token, *info);
                processed.ConfigInfos.Set(typeIndex, std::move(info));
            } catch (const std::exception& e) {
                errors.push_back(type.FullName() + " deserialization failed: " + e.what());
            }
            continue;
        }

        ConfigRecord record;
        try {
            record = type.Convert(*token);
        } catch (const std::exception& e) {
            errors.push_back(type.FullName() + " deserialization failed: " + e.what());
            // Goes on with the next type, so one pass reports the problems of all the types.
            continue;
        }
        if (validate && type.IsValidatable()) {
            ValidationResult result;
            try {
                if (auto checked = type.Validate(record)) result = std::move(*checked);
            } catch (const std::exception& e) {
                // A check that breaks down says no more than a failed one.
                result.AddError(e.what());
            }
            if (result.IsError()) {
                errors.push_back(ValidationResultExtensions::GetErrorMessage(result, type.SimpleName()));
                continue;
            }
        }
        processed.Configs.Set(typeIndex, std::move(record));
    }

    // Good records are dropped along with the bad: if two convert and a third fails its checks,
    // the caller gets only the third's message.
    if (!errors.empty()) return RemoteConfigResult<ProcessedConfigs>::Error(Join(errors));
    return RemoteConfigResult<ProcessedConfigs>::Success(std::move(processed));
}

}  // namespace bfn
