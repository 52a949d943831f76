#pragma once

#include <memory>

namespace lexiburst {

// A piece of plain data that gives a mechanic part of its behaviour. The board
// never asks which kind a mechanic is, only which components it carries.
class MechanicComponent {
public:
    virtual ~MechanicComponent() = default;
    // A new component of the same concrete type with the same data.
    virtual std::unique_ptr<MechanicComponent> Clone() const = 0;

protected:
    MechanicComponent() = default;
    MechanicComponent(const MechanicComponent&) = default;
    MechanicComponent& operator=(const MechanicComponent&) = default;
};

// Base of the components whose copy is their clone: most are field-less
// markers, and a copyable data component gets its Clone for free too.
template <typename Derived, typename Base = MechanicComponent>
class CopyableMechanicComponent : public Base {
public:
    std::unique_ptr<MechanicComponent> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace lexiburst
