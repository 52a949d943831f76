#pragma once

#include <memory>
#include <vector>

#include "engine/json/json.h"
#include "sdk/core/serialization/concrete_type_converter.h"

namespace bfn {

// For a member holding a list of std::shared_ptr<TInterface>: reads the JSON
// array as TConcrete elements in order (a null element stays none), and JSON
// null as a new empty list; writes each element by its own type.
template <typename TInterface, typename TConcrete>
struct ConcreteTypeListConverter {
    static_assert(std::is_base_of_v<TInterface, TConcrete>, "the concrete type must implement the list's element type");
    static constexpr bool nullable = true;
    using List = std::vector<std::shared_ptr<TInterface>>;

    static engine::Json Write(const List& list, engine::JsonWriteContext& ctx) {
        engine::Json out = engine::EmptyJsonArray();
        for (std::size_t i = 0; i < list.size(); ++i) {
            try {
                out.push_back(ConcreteTypeConverter<TConcrete>::Write(list[i], ctx));
            } catch (const engine::JsonError& e) {
                throw e.InElement(i);
            }
        }
        return out;
    }

    static void Read(const engine::Json& json, List& list) {
        if (json.is_null()) {
            list = List();
            return;
        }
        if (!json.is_array()) engine::json_detail::Mismatch("an array", json);
        List result;
        result.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (json[i].is_null()) {
                result.push_back(nullptr);
                continue;
            }
            auto element = std::make_shared<TConcrete>();
            try {
                engine::JsonCodec<TConcrete>::Read(json[i], *element);
            } catch (const engine::JsonError& e) {
                throw e.InElement(i);
            }
            result.push_back(std::move(element));
        }
        list = std::move(result);
    }
};

}  // namespace bfn
