#pragma once

#include <optional>
#include <string>

#include "engine/json/json_fwd.h"

namespace bfn {

// A record that lives in a file of its own: the document holds only where
// to download it from. Types may derive from it; a derived record lists
// this table first in its own.
class ConfigInfo {
public:
    virtual ~ConfigInfo() = default;

    ConfigInfo() = default;
    explicit ConfigInfo(std::optional<std::string> url) : _url(std::move(url)) {}

    const std::optional<std::string>& Url() const { return _url; }

    static const engine::JsonFieldTable<ConfigInfo>& JsonFields();

private:
    std::optional<std::string> _url;
};

}  // namespace bfn
