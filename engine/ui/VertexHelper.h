#pragma once
// The mesh a text is drawn from, and the components that change it before it is drawn.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(const Vec4&, const Vec4&) = default;
};

// One vertex of a UI mesh. Positions are in the graphic's own units (y up), uv0 in the texture
// (0..1, v down). The other channels are free for a mesh effect; the text draw reads an outline
// from them: width in normal.z (own units), colour red and green in uv3, blue and alpha in
// tangent.z and tangent.w.
struct UIVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 tangent;
    Color32 color{255, 255, 255, 255};
    Vec2 uv0, uv1, uv2, uv3;
};

// The mesh of a graphic as a triangle stream (three vertices per triangle).
class VertexHelper {
public:
    void GetUIVertexStream(std::vector<UIVertex>& out) const { out = stream_; }
    void Clear() { stream_.clear(); }
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices) {
        stream_.insert(stream_.end(), vertices.begin(), vertices.end());
    }
    const std::vector<UIVertex>& Stream() const { return stream_; }

private:
    std::vector<UIVertex> stream_;
};

// A component that changes the mesh of the text on its object before each draw; what it leaves
// in the mesh is what the player sees.
struct MeshModifier {
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
