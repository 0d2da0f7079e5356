#include "platform/graphics/FixedFunctionProgram.h"

#include "platform/graphics/GlStateCache.h"

#include <cstdio>
#include <epoxy/gl.h>
#include <string>

namespace platform {
namespace {

// Positions arrive in the engine's clip space (y up the screen, z from 0 to
// w); flipping y keeps row 0 of every target at the top, as lock and read
// back see it, and z is moved into GL's -w..w. The header defines
// INTERPOLATION and DIFFUSE_INTERPOLATION, the qualifiers of the outputs.
constexpr const char* kVertexShader = R"(
uniform mat4 uTransform;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpecular;
layout(location = 3) in vec2 aTexCoord0;
layout(location = 4) in vec2 aTexCoord1;
DIFFUSE_INTERPOLATION out vec4 vDiffuse;
INTERPOLATION out vec4 vSpecular;
INTERPOLATION out vec2 vTexCoord0;
INTERPOLATION out vec2 vTexCoord1;

void main()
{
    vec4 p = uTransform * vec4(aPosition, 1.0);
    gl_Position = vec4(p.x, -p.y, 2.0 * p.z - p.w, p.w);
    vDiffuse = aDiffuse;
    vSpecular = aSpecular;
    vTexCoord0 = aTexCoord0;
    vTexCoord1 = aTexCoord1;
}
)";

// Each stage combines two arguments (diffuse 0, current 1, texture 2) with
// its operation (disable 1, select 1st 2, select 2nd 3, modulate 4, add 7).
// A disabled alpha operation passes the alpha on. The header defines STAGES,
// the number of stages in use, COLOR_OPn and ALPHA_OPn, each stage's
// (operation, first, second) as constants the compiler folds away, and
// SPECULAR, whether the specular colour is added, and WHITE_DIFFUSE, whether
// every vertex's diffuse colour is opaque white.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture0;
uniform sampler2D uTexture1;
DIFFUSE_INTERPOLATION in vec4 vDiffuse;
INTERPOLATION in vec4 vSpecular;
INTERPOLATION in vec2 vTexCoord0;
INTERPOLATION in vec2 vTexCoord1;
out vec4 fragColor;

vec4 Diffuse()
{
    return WHITE_DIFFUSE ? vec4(1.0) : vDiffuse;
}

vec4 Argument(int code, vec4 current, vec4 texel)
{
    return code == 2 ? texel : (code == 0 ? Diffuse() : current);
}

vec4 Operate(ivec3 op, vec4 current, vec4 texel)
{
    vec4 a = Argument(op.y, current, texel);
    vec4 b = Argument(op.z, current, texel);
    if (op.x == 2) return a;
    if (op.x == 3) return b;
    if (op.x == 4) return a * b;
    return min(a + b, 1.0);
}

vec4 Stage(ivec3 colorOp, ivec3 alphaOp, vec4 current, vec4 texel)
{
    vec3 color = Operate(colorOp, current, texel).rgb;
    float alpha = alphaOp.x == 1 ? current.a : Operate(alphaOp, current, texel).a;
    return vec4(color, alpha);
}

void main()
{
    vec4 current = Diffuse();
#if STAGES >= 1
    current = Stage(COLOR_OP0, ALPHA_OP0, current, texture(uTexture0, vTexCoord0));
#endif
#if STAGES >= 2
    current = Stage(COLOR_OP1, ALPHA_OP1, current, texture(uTexture1, vTexCoord1));
#endif
#if SPECULAR
    current.rgb = min(current.rgb + vSpecular.rgb, 1.0);
#endif
    fragColor = current;
}
)";

std::string Define(const std::string& name, const std::string& value)
{
    return "#define " + name + " " + value + "\n";
}

std::string Constant(const char* name, uint32_t stage, const StageOperation& operation)
{
    return Define(name + std::to_string(stage), "ivec3(" + std::to_string(operation.op) + ", " +
                                                    std::to_string(operation.arg1) + ", " +
                                                    std::to_string(operation.arg2) + ")");
}

GLuint Compile(GLenum type, const std::string& header, const char* body)
{
    const char* sources[] = {header.c_str(), body};
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "graphics: shader compilation failed: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Number of stages a setup uses: a disabled colour operation ends the cascade.
uint32_t StagesInUse(const StageSetup& stages)
{
    uint32_t count = 0;
    while (count < kStageCount && stages.color[count].op != int32_t(TextureOp::Disable)) {
        ++count;
    }
    return count;
}

// A diffuse colour that all the vertices share comes from one of them
// (flat), unchanged; with w at 1 everywhere, interpolation needs no
// perspective divide.
std::string Header(uint32_t stageCount, const StageSetup& stages, const ProgramInputs& inputs,
                   bool affine)
{
    const std::string interpolation = affine ? "noperspective" : "smooth";
    const bool varies = inputs.diffuse == DiffuseInput::Varies;
    const bool white = inputs.diffuse == DiffuseInput::White;
    std::string header = "#version 330 core\n" + Define("STAGES", std::to_string(stageCount)) +
                         Define("SPECULAR", inputs.specular ? "1" : "0") +
                         Define("WHITE_DIFFUSE", white ? "true" : "false") +
                         Define("INTERPOLATION", interpolation) +
                         Define("DIFFUSE_INTERPOLATION", varies ? interpolation : "flat");
    for (uint32_t stage = 0; stage < kStageCount; ++stage) {
        header += Constant("COLOR_OP", stage, stages.color[stage]);
        header += Constant("ALPHA_OP", stage, stages.alpha[stage]);
    }
    return header;
}

GLuint Link(const std::string& header)
{
    GLuint vertex = Compile(GL_VERTEX_SHADER, header, kVertexShader);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, header, kFragmentShader);
    GLuint program = 0;
    GLint linked = GL_FALSE;
    if (vertex != 0 && fragment != 0) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
    }
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (program != 0 && !linked) {
        std::fprintf(stderr, "graphics: shader program failed to link\n");
        glDeleteProgram(program);
        program = 0;
    }
    return program;
}

// The row-vector layout keeps w's coefficients in the last column.
bool KeepsWAtOne(const Matrix& m)
{
    return m.m[0][3] == 0.0f && m.m[1][3] == 0.0f && m.m[2][3] == 0.0f && m.m[3][3] == 1.0f;
}

} // namespace

FixedFunctionProgram::Key FixedFunctionProgram::KeyOf(const StageSetup& stages,
                                                      const ProgramInputs& inputs,
                                                      const Matrix& transform)
{
    Key key{StagesInUse(stages), stages, inputs, KeepsWAtOne(transform)};
    for (uint32_t stage = key.stageCount; stage < kStageCount; ++stage) {
        key.stages.color[stage] = StageOperation{};
        key.stages.alpha[stage] = StageOperation{};
    }
    return key;
}

// Leaves the new program current; a program that failed stays 0, so that it
// is not tried again on every draw.
FixedFunctionProgram::Variant FixedFunctionProgram::MakeVariant(const Key& key)
{
    Variant variant;
    variant.key = key;
    variant.program = Link(Header(key.stageCount, key.stages, key.inputs, key.affine));
    if (variant.program == 0) {
        return variant;
    }
    GLuint program = variant.program;
    variant.transformLocation = glGetUniformLocation(program, "uTransform");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture0"), 0);
    glUniform1i(glGetUniformLocation(program, "uTexture1"), 1);
    glUniformMatrix4fv(variant.transformLocation, 1, GL_FALSE, &variant.transform.m[0][0]);
    return variant;
}

FixedFunctionProgram::Variant& FixedFunctionProgram::Find(const Key& key)
{
    if (lastUsed_ < variants_.size() && variants_[lastUsed_].key == key) {
        return variants_[lastUsed_];
    }
    for (lastUsed_ = 0; lastUsed_ < variants_.size(); ++lastUsed_) {
        if (variants_[lastUsed_].key == key) {
            return variants_[lastUsed_];
        }
    }
    variants_.push_back(MakeVariant(key));
    return variants_.back();
}

bool FixedFunctionProgram::Create()
{
    const Variant variant = MakeVariant(Key{});
    if (variant.program == 0) {
        return false;
    }
    variants_.push_back(variant);
    // The program was made current behind the cache's back.
    glUseProgram(0);
    return true;
}

void FixedFunctionProgram::Destroy()
{
    for (const Variant& variant : variants_) {
        if (variant.program != 0) {
            glDeleteProgram(variant.program);
        }
    }
    variants_.clear();
    lastUsed_ = 0;
}

void FixedFunctionProgram::Apply(GlStateCache& gl, const StageSetup& stages,
                                 const ProgramInputs& inputs, const Matrix& transform)
{
    Variant& v = Find(KeyOf(stages, inputs, transform));
    // A program made just now is current in GL but not in the cache, whose
    // name it cannot share, so the cache sends it again.
    gl.UseProgram(v.program);
    // Uploaded as it stands: GL reads the rows as columns, which turns the
    // row-vector product into GL's matrix-times-column-vector.
    if (v.program != 0 && !(transform == v.transform)) {
        v.transform = transform;
        glUniformMatrix4fv(v.transformLocation, 1, GL_FALSE, &transform.m[0][0]);
        gl.CountCall();
    }
}

} // namespace platform
