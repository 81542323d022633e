/*
 * Looks up a material's named values and copies whole materials. An unset name is not an error:
 * the getters answer null, 0, kWhite or a zero vector and add no entry.
 */
#include "engine/render/Material.h"

#include "engine/render/AlphaMask.h"

namespace engine {

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::shared_ptr<AlphaMask> Material::GetAlphaMask(const std::string& name) const {
    auto it = alphaMasks_.find(name);
    return it == alphaMasks_.end() ? nullptr : it->second;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

// The maps are copied but the textures and masks in them are shared: setting a slot on the clone
// leaves the original alone, while painting into a shared mask shows in both.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(shader_);
    m->textures_ = textures_;
    m->alphaMasks_ = alphaMasks_;
    m->floats_ = floats_;
    m->colors_ = colors_;
    m->vectors_ = vectors_;
    return m;
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? kWhite : it->second;
}

MaterialVector Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? MaterialVector{} : it->second;
}

}  // namespace engine
