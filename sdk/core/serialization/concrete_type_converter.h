#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/json/json.h"

namespace bfn {

// For a member declared as std::shared_ptr<IInterface>: reads the JSON as a
// new TConcrete, and JSON null as a new default TConcrete rather than none;
// writes the value by the concrete type it holds.
//   BFN_JSON_FIELD_WITH(Record, _settings, ConcreteTypeConverter<Settings>)
template <typename TConcrete>
struct ConcreteTypeConverter {
    static constexpr bool nullable = true;

    template <typename TInterface>
    static engine::Json Write(const std::shared_ptr<TInterface>& value, engine::JsonWriteContext& ctx) {
        if (!value) return nullptr;
        if constexpr (std::is_polymorphic_v<TInterface>) {
            if (auto concrete = std::dynamic_pointer_cast<TConcrete>(value))
                return engine::JsonCodec<std::shared_ptr<TConcrete>>::Write(concrete, ctx);
        }
        if constexpr (std::is_abstract_v<TInterface> || requires { sizeof(engine::JsonCodec<TInterface>); }) {
            return engine::JsonCodec<std::shared_ptr<TInterface>>::Write(value, ctx);
        } else {
            throw engine::JsonError("cannot write a value that is not a " + engine::json_detail::TypeName(typeid(TConcrete)));
        }
    }

    template <typename TInterface>
    static void Read(const engine::Json& json, std::shared_ptr<TInterface>& value) {
        static_assert(std::is_base_of_v<TInterface, TConcrete>, "the concrete type must implement the member's type");
        auto created = std::make_shared<TConcrete>();
        if (!json.is_null()) engine::JsonCodec<TConcrete>::Read(json, *created);
        value = std::move(created);
    }
};

}  // namespace bfn
