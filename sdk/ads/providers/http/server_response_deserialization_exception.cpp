/*
 * Flattens a reading failure into two strings at construction, so the report stays usable after
 * the original exception is gone.
 */
#include "sdk/ads/providers/http/server_response_deserialization_exception.h"

#include <typeinfo>
#include <utility>

#include "engine/core/type_name.h"

namespace bfn::ads::http {

namespace {

// Our exceptions carry no trace of their own, except this one.
std::string OwnTrace(const std::exception& error) {
    // A wrapped failure that is itself of this type passes its trace on, so nested endpoints stay
    // listed, outermost first.
    if (const auto* wrapped = dynamic_cast<const ServerResponseDeserializationException*>(&error))
        return wrapped->StackTrace();
    return {};
}

}  // namespace

ServerResponseDeserializationException::ServerResponseDeserializationException(std::string endpoint,
                                                                               const std::exception& inner)
    : _message(inner.what()),
      _stackTrace(std::move(endpoint) + "\n" + engine::TypeName(typeid(inner)) + "\n" + OwnTrace(inner)) {}

}  // namespace bfn::ads::http
