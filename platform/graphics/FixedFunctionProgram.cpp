#include "platform/graphics/FixedFunctionProgram.h"

#include "platform/graphics/GlStateCache.h"

#include <cstdio>
#include <epoxy/gl.h>
#include <string>

namespace platform {
namespace {

// Positions arrive in the engine's clip space (y up the screen, z from 0 to
// w); flipping y keeps row 0 of every target at the top, as lock and read
// back see it, and z is moved into GL's -w..w.
constexpr const char* kVertexShader = R"(
uniform mat4 uTransform;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpecular;
layout(location = 3) in vec2 aTexCoord0;
layout(location = 4) in vec2 aTexCoord1;
out vec4 vDiffuse;
out vec4 vSpecular;
out vec2 vTexCoord0;
out vec2 vTexCoord1;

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
// A disabled alpha operation passes the alpha on. STAGES, defined in front,
// is the number of stages in use.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture0;
uniform sampler2D uTexture1;
uniform ivec3 uColorOp[2];
uniform ivec3 uAlphaOp[2];
uniform bool uSpecular;
in vec4 vDiffuse;
in vec4 vSpecular;
in vec2 vTexCoord0;
in vec2 vTexCoord1;
out vec4 fragColor;

vec4 Argument(int code, vec4 current, vec4 texel)
{
    return code == 2 ? texel : (code == 0 ? vDiffuse : current);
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

vec4 Stage(int stage, vec4 current, vec4 texel)
{
    vec3 color = Operate(uColorOp[stage], current, texel).rgb;
    float alpha = uAlphaOp[stage].x == 1 ? current.a : Operate(uAlphaOp[stage], current, texel).a;
    return vec4(color, alpha);
}

void main()
{
    vec4 current = vDiffuse;
#if STAGES >= 1
    current = Stage(0, current, texture(uTexture0, vTexCoord0));
#endif
#if STAGES >= 2
    current = Stage(1, current, texture(uTexture1, vTexCoord1));
#endif
    if (uSpecular) {
        current.rgb = min(current.rgb + vSpecular.rgb, 1.0);
    }
    fragColor = current;
}
)";

GLuint Compile(GLenum type, const char* body, uint32_t stageCount)
{
    const std::string header =
        "#version 330 core\n#define STAGES " + std::to_string(stageCount) + "\n";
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

} // namespace

bool FixedFunctionProgram::CreateVariant(Variant& variant, uint32_t stageCount)
{
    GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, stageCount);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader, stageCount);
    GLint linked = GL_FALSE;
    if (vertex != 0 && fragment != 0) {
        variant.program = glCreateProgram();
        glAttachShader(variant.program, vertex);
        glAttachShader(variant.program, fragment);
        glLinkProgram(variant.program);
        glGetProgramiv(variant.program, GL_LINK_STATUS, &linked);
    }
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (!linked) {
        return false;
    }
    GLuint program = variant.program;
    variant.colorOpLocation = glGetUniformLocation(program, "uColorOp");
    variant.alphaOpLocation = glGetUniformLocation(program, "uAlphaOp");
    variant.specularLocation = glGetUniformLocation(program, "uSpecular");
    variant.transformLocation = glGetUniformLocation(program, "uTransform");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture0"), 0);
    glUniform1i(glGetUniformLocation(program, "uTexture1"), 1);
    glUniform3iv(variant.colorOpLocation, kStageCount, &variant.stages.color[0].op);
    glUniform3iv(variant.alphaOpLocation, kStageCount, &variant.stages.alpha[0].op);
    glUniform1i(variant.specularLocation, 0);
    glUniformMatrix4fv(variant.transformLocation, 1, GL_FALSE, &variant.transform.m[0][0]);
    return true;
}

bool FixedFunctionProgram::Create()
{
    for (uint32_t count = 0; count <= kStageCount; ++count) {
        if (!CreateVariant(variants_[count], count)) {
            Destroy();
            return false;
        }
    }
    // The variants were made current behind the cache's back.
    glUseProgram(0);
    return true;
}

void FixedFunctionProgram::Destroy()
{
    for (Variant& variant : variants_) {
        if (variant.program != 0) {
            glDeleteProgram(variant.program);
        }
        variant = Variant{};
    }
}

void FixedFunctionProgram::Apply(GlStateCache& gl, const StageSetup& stages, bool specular,
                                 const Matrix& transform)
{
    Variant& v = variants_[StagesInUse(stages)];
    gl.UseProgram(v.program);
    if (stages.color != v.stages.color) {
        glUniform3iv(v.colorOpLocation, kStageCount, &stages.color[0].op);
        gl.CountCall();
    }
    if (stages.alpha != v.stages.alpha) {
        glUniform3iv(v.alphaOpLocation, kStageCount, &stages.alpha[0].op);
        gl.CountCall();
    }
    v.stages = stages;
    if (specular != v.specular) {
        v.specular = specular;
        glUniform1i(v.specularLocation, specular ? 1 : 0);
        gl.CountCall();
    }
    // Uploaded as it stands: GL reads the rows as columns, which turns the
    // row-vector product into GL's matrix-times-column-vector.
    if (!(transform == v.transform)) {
        v.transform = transform;
        glUniformMatrix4fv(v.transformLocation, 1, GL_FALSE, &transform.m[0][0]);
        gl.CountCall();
    }
}

} // namespace platform
