#include "engine/json/json_text.h"

#include "engine/text/text_lines.h"

namespace engine {

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool IsBlankJsonText(std::string_view text) {
    text = StripUtf8Bom(text);
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

Json ParseJson(std::string_view text) {
    text = StripUtf8Bom(text);
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::exception& e) {
        throw JsonError(std::string("malformed JSON text: ") + e.what());
    }
}

}  // namespace engine
