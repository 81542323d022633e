#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

class Texture;
class AlphaMask;

// Four floats of a material (a point, an offset, ...).
struct MaterialVector {
    float x = 0, y = 0, z = 0, w = 0;
};

// Named textures, floats and colours that change how an image is drawn. Images own their
// own copy when a screen changes a material per image. A material can be a tween target.
class Material : public Object {
public:
    explicit Material(std::string shader = {}) : shader_(std::move(shader)) {}

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    void SetTexture(const std::string& name, std::shared_ptr<Texture> tex) { textures_[name] = std::move(tex); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    bool HasTexture(const std::string& name) const { return textures_.count(name) != 0; }
    const std::map<std::string, std::shared_ptr<Texture>>& Textures() const { return textures_; }
    // An 8-bit mask in a texture slot: the make-up material's "_Mask" as the brush paints it.
    void SetAlphaMask(const std::string& name, std::shared_ptr<AlphaMask> mask) { alphaMasks_[name] = std::move(mask); }
    std::shared_ptr<AlphaMask> GetAlphaMask(const std::string& name) const;

    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }

    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    Color GetColor(const std::string& name) const;

    void SetVector(const std::string& name, MaterialVector v) { vectors_[name] = v; }
    MaterialVector GetVector(const std::string& name) const;  // zeros when unset
    bool HasVector(const std::string& name) const { return vectors_.count(name) != 0; }

    std::shared_ptr<Material> Clone() const;

    // The texture whose alpha multiplies the image's alpha.
    static constexpr const char* kMask = "_Mask";

private:
    std::string shader_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<AlphaMask>> alphaMasks_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, MaterialVector> vectors_;
};

}  // namespace engine
