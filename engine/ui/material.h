#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/color.h"
#include "engine/ui/vector4.h"

namespace engine {

class Texture2D;

// Shader property names as small integers. The id is a hash of the name, so
// it is the same in every run and needs no table.
struct Shader {
    static int PropertyToID(std::string_view name);
};

// A material is a bag of named shader properties that a renderer reads; here
// it is plain data. Copying a material gives an independent one.
class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string name;
    std::string shader;

    // The main colour, the "_Color" property.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    void SetColor(std::string_view property, Color value);
    void SetColor(int id, Color value);
    Color GetColor(std::string_view property) const;
    Color GetColor(int id) const;

    void SetFloat(std::string_view property, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view property) const;
    float GetFloat(int id) const;

    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }

    void SetVector(std::string_view property, Vector4 value);
    void SetVector(int id, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    Vector4 GetVector(int id) const;

    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;

    bool HasProperty(std::string_view property) const;
    bool HasProperty(int id) const;

    // Name of a property that was set, for renderers and debugging; empty for
    // an id never set on this material.
    std::string PropertyName(int id) const;

private:
    using Value = std::variant<Color, float, Vector4, std::shared_ptr<Texture2D>>;
    struct Property {
        std::string name;
        Value value;
    };
    void Set(int id, std::string_view name, Value value);
    const Value* Find(int id) const;

    std::map<int, Property> _properties;
};

}  // namespace engine
