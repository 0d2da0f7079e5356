#pragma once

#include "platform/graphics/GraphicsTypes.h"

#include <array>
#include <cstdint>

namespace platform {

class GlStateCache;

// Operation and arguments of the colour or the alpha part of one stage.
struct StageOperation {
    int32_t op = TextureOp::Disable;
    int32_t arg1 = TextureArg::Texture;
    int32_t arg2 = TextureArg::Current;
    bool operator==(const StageOperation&) const = default;
};

struct StageSetup {
    std::array<StageOperation, kStageCount> color;
    std::array<StageOperation, kStageCount> alpha;
    bool operator==(const StageSetup&) const = default;
};

// The one shader program of the device: the texture stages, the specular sum
// and the transform are uniforms, so every state combination shares it.
class FixedFunctionProgram {
public:
    bool Create(GlStateCache& gl);
    void Destroy();

    void Use(GlStateCache& gl) const;
    void SetStages(GlStateCache& gl, const StageSetup& stages);
    void SetSpecular(GlStateCache& gl, bool enabled);
    void SetTransform(GlStateCache& gl, const Matrix& transform);

private:
    uint32_t program_ = 0;
    int32_t colorOpLocation_ = -1;
    int32_t alphaOpLocation_ = -1;
    int32_t specularLocation_ = -1;
    int32_t transformLocation_ = -1;
    StageSetup stages_;
    bool specular_ = false;
    Matrix transform_;
};

} // namespace platform
