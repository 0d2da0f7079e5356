#pragma once

#include "platform/graphics/GraphicsTypes.h"
#include "platform/graphics/VertexColours.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// What a draw asks of the program besides the stage setup.
struct ProgramInputs {
    bool specular = false; // the specular colour is added
    DiffuseInput diffuse = DiffuseInput::Shared;
    bool operator==(const ProgramInputs&) const = default;
};

// The shader programs of the device: one for each stage setup, set of
// inputs and kind of transform in use, made on first use, with the
// operations and arguments compiled in as constants. A program that picked
// them from uniforms would pay for every operation on every pixel, which a
// software rasteriser feels.
class FixedFunctionProgram {
public:
    // Makes the program of the default setup; false when GL cannot compile it.
    bool Create();
    void Destroy();

    // Uses the program for `stages` and `inputs` and brings its transform up
    // to date.
    void Apply(GlStateCache& gl, const StageSetup& stages, const ProgramInputs& inputs,
               const Matrix& transform);

private:
    // What selects a program: the stages in use and their setup, the
    // stages after them cleared so that they do not tell programs apart; the
    // inputs; whether the transform keeps w at 1, so that interpolating
    // without the perspective divide gives the same values for less.
    struct Key {
        uint32_t stageCount = 0;
        StageSetup stages;
        ProgramInputs inputs;
        bool affine = false;
        bool operator==(const Key&) const = default;
    };
    struct Variant {
        Key key;
        uint32_t program = 0;
        int32_t transformLocation = -1;
        Matrix transform;
    };

    static Key KeyOf(const StageSetup& stages, const ProgramInputs& inputs,
                     const Matrix& transform);
    static Variant MakeVariant(const Key& key);
    Variant& Find(const Key& key);

    std::vector<Variant> variants_;
    size_t lastUsed_ = 0;
};

} // namespace platform
