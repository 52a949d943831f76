#pragma once

#include <any>
#include <memory>

namespace bfn {

// One record of remote configuration as the provider holds it without
// knowing its type: a std::shared_ptr<T> of the record's own type, or empty
// (or a null pointer) for none.
using ConfigRecord = std::any;

template <typename T>
ConfigRecord MakeConfigRecord(std::shared_ptr<T> record) {
    return ConfigRecord(std::move(record));
}

// The record when it is exactly a T, else nullptr.
template <typename T>
std::shared_ptr<T> ConfigRecordAs(const ConfigRecord& record) {
    const auto* typed = std::any_cast<std::shared_ptr<T>>(&record);
    return typed ? *typed : nullptr;
}

}  // namespace bfn
