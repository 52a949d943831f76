/*
 * Stores shader properties in a map keyed by a hash of their name, each holding one value of a
 * variant type. Setters go through Set and getters through Find, so name and id overloads reach
 * the same entry. A getter that finds nothing, or a type it can't read, returns a default instead
 * of failing.
 */
#include "engine/ui/material.h"

namespace engine {

int Shader::PropertyToID(std::string_view name) {
    // 32-bit FNV-1a.
    std::uint32_t hash = 2166136261u;
    // Bytes are taken as unsigned, since a sign-extended byte above 127 would disturb the upper
    // bits and change the id.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Ids can be negative: the empty name hashes to 2166136261, which becomes -2128831035.
    return static_cast<int>(hash);
}

// Creates the entry if needed and replaces its value, even with one of another type. An empty
// name, as the id overloads pass, leaves a recorded name alone.
void Material::Set(int id, std::string_view name, Value value) {
    auto& property = _properties[id];
    if (!name.empty()) property.name = std::string(name);
    property.value = std::move(value);
}

// The pointer leads into the map entry, so a later Set on the same id changes what it points to.
const Material::Value* Material::Find(int id) const {
    auto it = _properties.find(id);
    return it == _properties.end() ? nullptr : &it->second.value;
}

void Material::SetColor(std::string_view property, Color value) { Set(Shader::PropertyToID(property), property, value); }
void Material::SetColor(int id, Color value) { Set(id, {}, value); }
Color Material::GetColor(std::string_view property) const { return GetColor(Shader::PropertyToID(property)); }
Color Material::GetColor(int id) const {
    const Value* v = Find(id);
    if (v && std::holds_alternative<Color>(*v)) return std::get<Color>(*v);
    // Colours and vectors read as each other, component by component, so either setter serves
    // either getter.
    if (v && std::holds_alternative<Vector4>(*v)) {
        const auto& q = std::get<Vector4>(*v);
        return {q.x, q.y, q.z, q.w};
    }
    // An unset colour reads as opaque white, the neutral tint.
    return Color::white();
}

void Material::SetFloat(std::string_view property, float value) { Set(Shader::PropertyToID(property), property, value); }
void Material::SetFloat(int id, float value) { Set(id, {}, value); }
float Material::GetFloat(std::string_view property) const { return GetFloat(Shader::PropertyToID(property)); }
// GetInt reads through here too, so whole numbers are exact only up to 16777216 in size.
float Material::GetFloat(int id) const {
    const Value* v = Find(id);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f;
}

void Material::SetVector(std::string_view property, Vector4 value) { Set(Shader::PropertyToID(property), property, value); }
void Material::SetVector(int id, Vector4 value) { Set(id, {}, value); }
Vector4 Material::GetVector(std::string_view property) const { return GetVector(Shader::PropertyToID(property)); }
Vector4 Material::GetVector(int id) const {
    const Value* v = Find(id);
    if (v && std::holds_alternative<Vector4>(*v)) return std::get<Vector4>(*v);
    if (v && std::holds_alternative<Color>(*v)) {
        const auto& c = std::get<Color>(*v);
        return {c.r, c.g, c.b, c.a};
    }
    return {};
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    // A null texture is still stored: HasProperty then says true while GetTexture returns null.
    Set(Shader::PropertyToID(property), property, std::move(texture));
}
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    const Value* v = Find(Shader::PropertyToID(property));
    return v && std::holds_alternative<std::shared_ptr<Texture2D>>(*v) ? std::get<std::shared_ptr<Texture2D>>(*v)
                                                                        : nullptr;
}

bool Material::HasProperty(std::string_view property) const { return HasProperty(Shader::PropertyToID(property)); }
bool Material::HasProperty(int id) const { return _properties.count(id) != 0; }

// The name is also empty when the property was set by id alone.
std::string Material::PropertyName(int id) const {
    auto it = _properties.find(id);
    return it == _properties.end() ? std::string() : it->second.name;
}

}  // namespace engine
