#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mechanics/model/mechanic_type.h"
#include "mechanics/model/mechanic_value_data_model.h"

namespace lexiburst {

// The mechanics on one cell or one tile, at most one value per type, walked in
// the order the types were first added. Move-only: a copy that silently shared
// its values with the source is exactly the bug the board must never have, so
// duplicates are made with Clone, which shares nothing.
class MechanicsContainer {
public:
    using Entry = std::pair<MechanicType, std::shared_ptr<MechanicValueDataModel>>;

    MechanicsContainer() = default;
    MechanicsContainer(MechanicsContainer&&) noexcept = default;
    MechanicsContainer& operator=(MechanicsContainer&&) noexcept = default;
    MechanicsContainer(const MechanicsContainer&) = delete;
    MechanicsContainer& operator=(const MechanicsContainer&) = delete;

    const std::string& CellGuid() const { return _cellGuid; }
    const std::string& TileGuid() const { return _tileGuid; }
    // Either setter writes both GUIDs into every value held, so the values
    // always know which cell and tile they sit on.
    void SetCellGuid(std::string guid);
    void SetTileGuid(std::string guid);

    const std::vector<Entry>& mechanicValues() const { return _mechanicValues; }
    // The value held for the type, or nullptr.
    std::shared_ptr<MechanicValueDataModel> Get(MechanicType type) const;
    std::size_t Count() const { return _mechanicValues.size(); }

    // A type without an entry gets a newly generated value holding `value`
    // and this container's GUIDs; an existing entry has `value` added to it.
    void Add(MechanicType type, int value);
    // Nothing for nullptr. A type without an entry stores this very record,
    // stamped with the container's GUIDs; otherwise the record's value is added
    // to the existing entry and the record itself is not kept.
    void Add(const std::shared_ptr<MechanicValueDataModel>& mechanicValue);
    // Nothing for nullptr. Stores this very record under `type`, GUIDs as
    // they are, or adds its value to the existing entry of that type.
    void Add(MechanicType type, const std::shared_ptr<MechanicValueDataModel>& mechanicValue);
    // Whether an entry was removed.
    bool Remove(MechanicType type);

    // Whether any of the types has an entry, whatever its value.
    bool HasMechanic(MechanicType type) const;
    bool HasMechanic(const std::vector<MechanicType>& types) const;
    // Whether any of the types has an entry with a value above 0.
    bool MechanicHasValue(const std::vector<MechanicType>& types) const;

    // Whether any entry with a value above 0 carries a T: a spent mechanic no
    // longer acts.
    template <typename T>
    bool MechanicHasComponent() const {
        for (const Entry& entry : _mechanicValues) {
            const MechanicValueDataModel& mechanic = *entry.second;
            if (mechanic.value > 0 && mechanic.HasComponent<T>()) return true;
        }
        return false;
    }

    // The entries with a value above 0 that carry a T, in entry order.
    template <typename T>
    std::vector<std::shared_ptr<MechanicValueDataModel>> GetMechanicsWithComponent() const {
        std::vector<std::shared_ptr<MechanicValueDataModel>> found;
        for (const Entry& entry : _mechanicValues) {
            if (entry.second->value > 0 && entry.second->HasComponent<T>()) found.push_back(entry.second);
        }
        return found;
    }

    // "(<count>) mc:<short cell GUID> mt:<short tile GUID>".
    std::string ToString() const;

    // Same GUIDs, a clone of every value under its key, in the same order.
    MechanicsContainer Clone() const;

private:
    void Stamp(MechanicValueDataModel& mechanic) const;
    Entry* Find(MechanicType type);
    const Entry* Find(MechanicType type) const;

    std::string _cellGuid;
    std::string _tileGuid;
    std::vector<Entry> _mechanicValues;
};

}  // namespace lexiburst
