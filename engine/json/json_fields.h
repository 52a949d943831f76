#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/json_codec.h"

namespace engine {

// The JSON members of one record type, in the order they are written.
// Reading fills only the members present in the JSON: a missing member keeps
// the value the record's constructor gave it, and members the table does not
// name are ignored.
//
// A record declares its table with a static member function; its header
// needs only engine/json/json_fwd.h, and its source file, which includes
// this header, builds the table once:
//
//   struct AppInfoData {
//       std::optional<std::string> _installId;
//       int _appStartCount = 0;
//       static const engine::JsonFieldTable<AppInfoData>& JsonFields();
//   };
//
//   const engine::JsonFieldTable<AppInfoData>& AppInfoData::JsonFields() {
//       static const auto table = engine::MakeJsonFields<AppInfoData>(
//           engine::JsonField("install_id", &AppInfoData::_installId),
//           engine::JsonField("app_start_count", &AppInfoData::_appStartCount));
//       return table;
//   }
//
// A derived record lists its base's table first: MakeJsonFields<Derived>(
// Base::JsonFields(), JsonField(...), ...).
template <typename T>
class JsonFieldTable {
public:
    struct Entry {
        std::string key;
        std::function<void(const T&, Json&, JsonWriteContext&)> write;
        std::function<void(const Json&, T&)> read;
    };

    explicit JsonFieldTable(std::vector<Entry> entries) : _entries(std::move(entries)) {}

    const std::vector<Entry>& Entries() const { return _entries; }

    void WriteMembers(const T& record, Json& object, JsonWriteContext& ctx) const {
        for (const auto& entry : _entries) {
            try {
                entry.write(record, object, ctx);
            } catch (const JsonError& e) {
                throw e.InMember(entry.key);
            }
        }
    }

    void ReadMembers(const Json& object, T& record) const {
        for (const auto& entry : _entries) {
            const auto it = object.find(entry.key);
            if (it == object.end()) continue;
            try {
                entry.read(*it, record);
            } catch (const JsonError& e) {
                throw e.InMember(entry.key);
            }
        }
    }

private:
    std::vector<Entry> _entries;
};

// One member of a record, written and read by Codec (JsonCodec<Member>
// unless a converter of its own is named).
template <typename Owner, typename Member, typename Codec>
struct JsonFieldEntry {
    std::string key;
    Member Owner::*member;
};

template <typename Codec = void, typename Owner, typename Member>
auto JsonField(std::string key, Member Owner::*member) {
    using Used = std::conditional_t<std::is_void_v<Codec>, JsonCodec<Member>, Codec>;
    return JsonFieldEntry<Owner, Member, Used>{std::move(key), member};
}

namespace json_detail {

template <typename T, typename Owner, typename Member, typename Codec>
void AddEntries(std::vector<typename JsonFieldTable<T>::Entry>& out, const JsonFieldEntry<Owner, Member, Codec>& field) {
    static_assert(std::is_base_of_v<Owner, T>, "the member belongs to another record");
    typename JsonFieldTable<T>::Entry entry;
    entry.key = field.key;
    entry.write = [key = field.key, member = field.member](const T& record, Json& object, JsonWriteContext& ctx) {
        Json value = Codec::Write(static_cast<const Owner&>(record).*member, ctx);
        if (value.is_null() && !ctx.profile.writeNulls) return;
        object[key] = std::move(value);
    };
    entry.read = [member = field.member](const Json& value, T& record) {
        if (value.is_null() && !IsNullable<Codec>()) return;
        Codec::Read(value, static_cast<Owner&>(record).*member);
    };
    out.push_back(std::move(entry));
}

template <typename T, typename Base>
void AddEntries(std::vector<typename JsonFieldTable<T>::Entry>& out, const JsonFieldTable<Base>& base) {
    static_assert(std::is_base_of_v<Base, T>, "a table can only take in the table of a base");
    for (const auto& baseEntry : base.Entries()) {
        typename JsonFieldTable<T>::Entry entry;
        entry.key = baseEntry.key;
        entry.write = [write = baseEntry.write](const T& record, Json& object, JsonWriteContext& ctx) {
            write(static_cast<const Base&>(record), object, ctx);
        };
        entry.read = [read = baseEntry.read](const Json& value, T& record) { read(value, static_cast<Base&>(record)); };
        out.push_back(std::move(entry));
    }
}

}  // namespace json_detail

template <typename T, typename... Parts>
JsonFieldTable<T> MakeJsonFields(const Parts&... parts) {
    std::vector<typename JsonFieldTable<T>::Entry> entries;
    (json_detail::AddEntries<T>(entries, parts), ...);
    return JsonFieldTable<T>(std::move(entries));
}

// A type is a JSON record when it declares its own field table.
template <typename T>
concept JsonRecord = requires {
    { T::JsonFields() } -> std::same_as<const JsonFieldTable<T>&>;
};

template <JsonRecord T>
struct JsonCodec<T> {
    static Json Write(const T& record, JsonWriteContext& ctx) {
        Json object = EmptyJsonObject();
        T::JsonFields().WriteMembers(record, object, ctx);
        return object;
    }
    static void Read(const Json& json, T& record) {
        if (!json.is_object()) json_detail::Mismatch("an object", json);
        T::JsonFields().ReadMembers(json, record);
    }
};

}  // namespace engine
