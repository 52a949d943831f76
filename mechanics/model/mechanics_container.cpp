/*
 * Keeps a small list of mechanics keyed by type and finds entries by linear search. Adding goes
 * through that search first, so a repeated type merges into the value already held instead of
 * making a second entry. The container's two GUIDs are the source for those in its records: they
 * are written when a GUID changes and in the adds that stamp.
 */
#include "mechanics/model/mechanics_container.h"

#include <algorithm>

#include "foundation/text/string_extensions.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"

namespace lexiburst {

void MechanicsContainer::SetCellGuid(std::string guid) {
    _cellGuid = std::move(guid);
    for (auto& [type, mechanic] : _mechanicValues) Stamp(*mechanic);
}

void MechanicsContainer::SetTileGuid(std::string guid) {
    _tileGuid = std::move(guid);
    for (auto& [type, mechanic] : _mechanicValues) Stamp(*mechanic);
}

void MechanicsContainer::Stamp(MechanicValueDataModel& mechanic) const {
    mechanic.cellGuid = _cellGuid;
    mechanic.tileGuid = _tileGuid;
}

MechanicsContainer::Entry* MechanicsContainer::Find(MechanicType type) {
    auto it = std::find_if(_mechanicValues.begin(), _mechanicValues.end(),
                           [type](const Entry& e) { return e.first == type; });
    // The pointer leads into the vector, so it holds only until the next add or remove.
    return it == _mechanicValues.end() ? nullptr : &*it;
}

const MechanicsContainer::Entry* MechanicsContainer::Find(MechanicType type) const {
    // Casting const away is sound here because the other overload only searches and changes
    // nothing.
    return const_cast<MechanicsContainer*>(this)->Find(type);
}

std::shared_ptr<MechanicValueDataModel> MechanicsContainer::Get(MechanicType type) const {
    const Entry* entry = Find(type);
    return entry ? entry->second : nullptr;
}

void MechanicsContainer::Add(MechanicType type, int value) {
    if (Entry* entry = Find(type)) {
        // With 2 held, adding 3 gives 5. There is no lower limit: adding -2 to 2 leaves the entry
        // in place at 0, where HasMechanic still reports it but MechanicHasValue does not.
        entry->second->value += value;
        return;
    }
    auto mechanic = GenerateMechanicDataContainerQry::Execute(type);
    mechanic->value = value;
    Stamp(*mechanic);
    _mechanicValues.emplace_back(type, std::move(mechanic));
}

void MechanicsContainer::Add(const std::shared_ptr<MechanicValueDataModel>& mechanicValue) {
    if (!mechanicValue) return;
    if (Entry* entry = Find(mechanicValue->type)) {
        // Only the number is merged; the components of the record passed in are ignored and those
        // of the existing entry stay.
        entry->second->value += mechanicValue->value;
        return;
    }
    Stamp(*mechanicValue);
    _mechanicValues.emplace_back(mechanicValue->type, mechanicValue);
}

void MechanicsContainer::Add(MechanicType type, const std::shared_ptr<MechanicValueDataModel>& mechanicValue) {
    if (!mechanicValue) return;
    if (Entry* entry = Find(type)) {
        entry->second->value += mechanicValue->value;
        return;
    }
    // The key may differ from the record's own type, and later lookups go by the key. The record's
    // GUIDs last until a GUID setter stamps every entry.
    _mechanicValues.emplace_back(type, mechanicValue);
}

bool MechanicsContainer::Remove(MechanicType type) {
    auto it = std::find_if(_mechanicValues.begin(), _mechanicValues.end(),
                           [type](const Entry& e) { return e.first == type; });
    if (it == _mechanicValues.end()) return false;
    _mechanicValues.erase(it);
    return true;
}

bool MechanicsContainer::HasMechanic(MechanicType type) const { return Find(type) != nullptr; }

bool MechanicsContainer::HasMechanic(const std::vector<MechanicType>& types) const {
    // An empty list of types gives false.
    return std::any_of(types.begin(), types.end(), [this](MechanicType t) { return HasMechanic(t); });
}

bool MechanicsContainer::MechanicHasValue(const std::vector<MechanicType>& types) const {
    return std::any_of(types.begin(), types.end(), [this](MechanicType t) {
        const Entry* entry = Find(t);
        return entry && entry->second->value > 0;
    });
}

std::string MechanicsContainer::ToString() const {
    return "(" + std::to_string(_mechanicValues.size()) + ") mc:" + StringExtensions::ToShortGuid(_cellGuid) +
           " mt:" + StringExtensions::ToShortGuid(_tileGuid);
}

MechanicsContainer MechanicsContainer::Clone() const {
    MechanicsContainer clone;
    clone._cellGuid = _cellGuid;
    clone._tileGuid = _tileGuid;
    clone._mechanicValues.reserve(_mechanicValues.size());
    for (const auto& [type, mechanic] : _mechanicValues) {
        // The key is copied from the entry and not taken from the record, since the two may
        // differ.
        clone._mechanicValues.emplace_back(type, mechanic->Clone());
    }
    return clone;
}

}  // namespace lexiburst
