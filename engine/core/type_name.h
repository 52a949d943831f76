#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A type's name as written in C++ ("engine::JsonError"), for messages and
// logs; the compiler's mangled name where it cannot be demangled.
std::string TypeName(const std::type_info& type);

}  // namespace engine
