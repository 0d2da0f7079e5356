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

// The shader programs of the device: one for each number of stages in use
// (none, one, two), so that no stage samples a texture it does not need.
// Within a program, uniforms select the stage operations and arguments and
// the specular sum, so these few programs serve every state combination.
class FixedFunctionProgram {
public:
    bool Create();
    void Destroy();

    // Uses the program for `stages` and brings its uniforms up to date.
    void Apply(GlStateCache& gl, const StageSetup& stages, bool specular, const Matrix& transform);

private:
    struct Variant {
        uint32_t program = 0;
        int32_t colorOpLocation = -1;
        int32_t alphaOpLocation = -1;
        int32_t specularLocation = -1;
        int32_t transformLocation = -1;
        StageSetup stages;
        bool specular = false;
        Matrix transform;
    };

    static bool CreateVariant(Variant& variant, uint32_t stageCount);

    std::array<Variant, kStageCount + 1> variants_;
};

} // namespace platform
