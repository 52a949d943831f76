/*
 * Walks two JSON values side by side through their objects and arrays and collects the path of
 * each object member that the second one lacks.
 */
#include "tools/lexiburst-levels/strict_members.h"

namespace lexiburst::tools {

std::vector<std::string> UnknownMembers(const engine::Json& given, const engine::Json& reread,
                                        const std::string& path) {
    std::vector<std::string> unknown;
    const auto append = [&unknown](std::vector<std::string> more) {
        unknown.insert(unknown.end(), more.begin(), more.end());
    };
    if (given.is_object()) {
        for (auto it = given.begin(); it != given.end(); ++it) {
            const std::string member = path.empty() ? it.key() : path + "." + it.key();
            // A missing member is reported once, without its children. If the object came back as
            // another kind of value, each of its direct members is reported.
            if (!reread.is_object() || !reread.contains(it.key())) {
                unknown.push_back(member);
                continue;
            }
            append(UnknownMembers(it.value(), reread.at(it.key()), member));
        }
    } else if (given.is_array() && reread.is_array()) {
        for (std::size_t i = 0; i < given.size() && i < reread.size(); ++i) {
            append(UnknownMembers(given[i], reread[i], path + "[" + std::to_string(i) + "]"));
        }
    }
    return unknown;
}

}  // namespace lexiburst::tools
