#include "engine/scene/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

Object::~Object() { ObjectTable::Release(_handle); }

void ThrowMissingReference(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    throw MissingReferenceError("The " + std::string(status == 0 && name ? name.get() : type.name()) +
                                " this reference points to has been destroyed or was never set");
}

}  // namespace engine
