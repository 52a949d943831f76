#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mechanics/model/mechanic_component.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// One mechanic on one cell or tile: its type, its value (health, multiplier or
// count) and the components that make up its behaviour. Held by shared_ptr,
// since containers store the very record they are given; copies are made only
// through Clone, which shares nothing.
class MechanicValueDataModel {
public:
    MechanicValueDataModel() = default;
    explicit MechanicValueDataModel(MechanicType type_) : type(type_) {}
    MechanicValueDataModel(const MechanicValueDataModel&) = delete;
    MechanicValueDataModel& operator=(const MechanicValueDataModel&) = delete;

    MechanicType type = MechanicType::None;
    int value = 0;
    std::string cellGuid;
    std::string tileGuid;
    std::vector<std::unique_ptr<MechanicComponent>> components;

    // The first component, in list order, that is a T or derives from it.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <typename T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }

    template <typename T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }

    std::shared_ptr<MechanicValueDataModel> Clone() const;
    // "c:<short cell GUID> t:<short tile GUID>".
    std::string ToString() const;
};

}  // namespace lexiburst
