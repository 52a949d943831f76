#pragma once

namespace bfn {

// The mark a record type carries to say where it lives:
//   static constexpr bfn::RemoteConfigAttribute RemoteConfig{"configs.chapter_set"};
// RemoteConfigRegistrar<T> turns the mark into a registration. A record's
// header needs only this, not the conversion machinery of remote
// configuration.
struct RemoteConfigAttribute {
    const char* Key = "";
    bool IsRequired = false;
};

}  // namespace bfn
