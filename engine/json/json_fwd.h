#pragma once

// The names of the JSON layer, for headers that only mention them: a record
// that declares its field table, a codec that declares Write and Read, a
// function that takes or returns JSON. Parsing the whole JSON library costs
// each file that includes it more than a second, so a header includes this
// and the source file that reads or writes JSON includes the header it uses
// (engine/json/json.h for all of them).
#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

class JsonError;
struct JsonWriterProfile;
struct JsonWriteContext;

template <typename T>
struct JsonCodec;

template <typename T>
class JsonFieldTable;

template <typename Base>
class JsonTypeRegistry;

}  // namespace engine
