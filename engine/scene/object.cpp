/*
 * Destroying an object gives back its table slot; if MarkGone already did, the second release
 * changes nothing.
 */
#include "engine/scene/object.h"

#include "engine/core/type_name.h"

namespace engine {

Object::~Object() { ObjectTable::Release(_handle); }

void ThrowMissingReference(const std::type_info& type) {
    throw MissingReferenceError("The " + TypeName(type) +
                                " this reference points to has been destroyed or was never set");
}

}  // namespace engine
