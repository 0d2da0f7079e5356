#include "platform/graphics/FixedFunctionProgram.h"

#include "platform/graphics/GlStateCache.h"

#include <cstdio>
#include <epoxy/gl.h>

namespace platform {
namespace {

// Positions arrive in the engine's clip space (y up the screen, z from 0 to
// w); flipping y keeps row 0 of every target at the top, as lock and read
// back see it, and z is moved into GL's -w..w.
constexpr const char* kVertexShader = R"(#version 330 core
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
// A disabled colour operation ends the cascade; a disabled alpha operation
// passes the alpha on.
constexpr const char* kFragmentShader = R"(#version 330 core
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
    if (uColorOp[0].x != 1) {
        current = Stage(0, current, texture(uTexture0, vTexCoord0));
        if (uColorOp[1].x != 1) {
            current = Stage(1, current, texture(uTexture1, vTexCoord1));
        }
    }
    if (uSpecular) {
        current.rgb = min(current.rgb + vSpecular.rgb, 1.0);
    }
    fragColor = current;
}
)";

GLuint Compile(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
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

} // namespace

bool FixedFunctionProgram::Create(GlStateCache& gl)
{
    GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex != 0 && fragment != 0) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
    }
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    if (program_ != 0) {
        glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    }
    if (!linked) {
        Destroy();
        return false;
    }
    colorOpLocation_ = glGetUniformLocation(program_, "uColorOp");
    alphaOpLocation_ = glGetUniformLocation(program_, "uAlphaOp");
    specularLocation_ = glGetUniformLocation(program_, "uSpecular");
    transformLocation_ = glGetUniformLocation(program_, "uTransform");
    Use(gl);
    glUniform1i(glGetUniformLocation(program_, "uTexture0"), 0);
    glUniform1i(glGetUniformLocation(program_, "uTexture1"), 1);
    stages_ = StageSetup{};
    glUniform3iv(colorOpLocation_, kStageCount, &stages_.color[0].op);
    glUniform3iv(alphaOpLocation_, kStageCount, &stages_.alpha[0].op);
    glUniform1i(specularLocation_, 0);
    glUniformMatrix4fv(transformLocation_, 1, GL_FALSE, &transform_.m[0][0]);
    return true;
}

void FixedFunctionProgram::Destroy()
{
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
    *this = FixedFunctionProgram{};
}

void FixedFunctionProgram::Use(GlStateCache& gl) const
{
    gl.UseProgram(program_);
}

void FixedFunctionProgram::SetStages(GlStateCache& gl, const StageSetup& stages)
{
    if (stages.color != stages_.color) {
        glUniform3iv(colorOpLocation_, kStageCount, &stages.color[0].op);
        gl.CountCall();
    }
    if (stages.alpha != stages_.alpha) {
        glUniform3iv(alphaOpLocation_, kStageCount, &stages.alpha[0].op);
        gl.CountCall();
    }
    stages_ = stages;
}

void FixedFunctionProgram::SetSpecular(GlStateCache& gl, bool enabled)
{
    if (enabled != specular_) {
        specular_ = enabled;
        glUniform1i(specularLocation_, enabled ? 1 : 0);
        gl.CountCall();
    }
}

void FixedFunctionProgram::SetTransform(GlStateCache& gl, const Matrix& transform)
{
    // Uploaded as it stands: GL reads the rows as columns, which turns the
    // row-vector product into GL's matrix-times-column-vector.
    if (!(transform == transform_)) {
        transform_ = transform;
        glUniformMatrix4fv(transformLocation_, 1, GL_FALSE, &transform.m[0][0]);
        gl.CountCall();
    }
}

} // namespace platform
