#pragma once

#include <string>
#include <typeinfo>

namespace bfn {

// The name that keys a record type in the override table: the type's fully
// qualified C++ name, as in "bfn::ShopConfigurationResponse".
std::string DataSourceTypeName(const std::type_info& type);

template <typename T>
std::string DataSourceTypeName() {
    return DataSourceTypeName(typeid(T));
}

}  // namespace bfn
