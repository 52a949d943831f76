#pragma once

#include <functional>
#include <memory>

#include "engine/tweens/tween.h"
#include "engine/tweens/tween_values.h"

namespace engine {

// A tween of one value from its start (read at start-up) to an end value:
// float, Vector2, Vector3, Color or Quaternion. Built by the Tweens
// factories. Relative, From, snapping and Incremental loops act on the
// value; a shape, when given, replaces the straight mix from start to end
// (a jump's arcs, the shortest turn of Euler angles).
template <typename T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // The value at eased progress t between a start and an end.
    using Shape = std::function<T(const T& start, const T& end, float t)>;

    static std::shared_ptr<Tweener> Create(Getter getter, Setter setter, T endValue, float duration) {
        std::shared_ptr<Tweener> tween(new Tweener());
        tween->_duration = duration > 0.0f ? duration : 0.0f;
        tween->_getter = std::move(getter);
        tween->_setter = std::move(setter);
        tween->_end = endValue;
        return tween;
    }

    Tweener& SetSnapping(bool snapping = true) {
        _snapping = snapping;
        return *this;
    }
    Tweener& SetShape(Shape shape) {
        _shape = std::move(shape);
        return *this;
    }
    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Startup() override {
        if (_fromPending) {
            ReadFrom();
            return;
        }
        if (_fromRead) return;
        _start = Current();
        if (IsRelative()) _end = tween_values::Add(_start, _end);
    }

    void Apply(float eased) override {
        if (!_setter) return;
        T value = _shape ? _shape(_start, _end, eased) : tween_values::Mix(_start, _end, eased);
        if (_snapping) value = tween_values::Snap(value);
        _setter(value);
    }

    float Distance() const override { return tween_values::Gap(_start, _end); }

    void OnCycleIncrement() override {
        const T change = tween_values::Change(_start, _end);
        _start = _end;
        _end = tween_values::Add(_end, change);
    }

    bool MakeFrom(bool setNow, bool relative) override {
        _fromRelative = relative;
        _fromPending = true;
        if (setNow) {
            ReadFrom();
            Apply(0.0f);
        }
        return true;
    }

private:
    Tweener() = default;

    T Current() const { return _getter ? _getter() : _end; }
    // The target's value becomes the end; the end value (or that offset
    // from it) becomes the start.
    void ReadFrom() {
        const T current = Current();
        _start = _fromRelative ? tween_values::Add(current, _end) : _end;
        _end = current;
        _fromPending = false;
        _fromRead = true;
    }

    Getter _getter;
    Setter _setter;
    Shape _shape;
    T _start{};
    T _end{};
    bool _snapping = false;
    bool _fromRelative = false;
    bool _fromPending = false;
    bool _fromRead = false;
};

}  // namespace engine
