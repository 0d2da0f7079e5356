#pragma once

#include "platform/graphics/VertexLayout.h"

#include <array>
#include <cstdint>

namespace platform {

// The OpenGL state last sent, so that a value already in effect is never sent
// again. Every state call of the device goes through here; GL objects that
// are deleted are forgotten so that a reused name is bound afresh.
class GlStateCache {
public:
    static constexpr uint32_t kUnitCount = 3; // two stages and one for uploads
    static constexpr uint32_t kUploadUnit = 2;

    // Makes the objects the cache binds once for good (the vertex array and
    // the samplers) and the settings that never change; needs a current context.
    void Create();
    void Destroy();

    void UseProgram(uint32_t program);
    void BindDrawFramebuffer(uint32_t framebuffer);
    void BindReadFramebuffer(uint32_t framebuffer);
    void Viewport(int32_t x, int32_t y, int32_t width, int32_t height);
    void DepthRange(float zNear, float zFar);
    void Scissor(bool enabled, int32_t x = 0, int32_t y = 0, int32_t width = 0, int32_t height = 0);
    void Blend(bool enabled);
    void BlendFunc(uint32_t source, uint32_t destination);
    void ColorMask(uint32_t mask);
    void BindTexture(uint32_t unit, uint32_t texture);
    // Binds and makes the unit active, for calls that work on the active unit.
    void ActivateTexture(uint32_t unit, uint32_t texture);
    void SamplerParameters(uint32_t sampler, uint32_t wrapU, uint32_t wrapV, uint32_t minFilter,
                           uint32_t magFilter);
    void BindArrayBuffer(uint32_t buffer);
    void BindElementBuffer(uint32_t buffer);
    // Points the vertex attributes at `buffer`, laid out as `layout` from `offset`.
    void VertexAttributes(uint32_t buffer, const VertexLayout& layout, uint32_t offset);

    void ForgetTexture(uint32_t texture);
    void ForgetBuffer(uint32_t buffer);
    void ForgetFramebuffer(uint32_t framebuffer);

    // Number of state calls actually sent to GL.
    uint64_t Calls() const { return calls_; }
    void CountCall() { ++calls_; }

private:
    struct SamplerSetting {
        uint32_t wrapU = 0, wrapV = 0, minFilter = 0, magFilter = 0;
        bool operator==(const SamplerSetting&) const = default;
    };
    struct AttributeSetting {
        uint32_t buffer = 0, fvf = 0, stride = 0, offset = 0;
        bool operator==(const AttributeSetting&) const = default;
    };

    void ActiveUnit(uint32_t unit);

    uint64_t calls_ = 0;
    uint32_t vertexArray_ = 0;
    uint32_t program_ = 0;
    uint32_t drawFramebuffer_ = 0;
    uint32_t readFramebuffer_ = 0;
    std::array<int32_t, 4> viewport_{-1, -1, -1, -1};
    std::array<float, 2> depthRange_{0.0f, 1.0f};
    bool scissorEnabled_ = false;
    std::array<int32_t, 4> scissorBox_{-1, -1, -1, -1};
    bool blend_ = false;
    uint32_t blendSource_ = 1; // GL_ONE
    uint32_t blendDestination_ = 0;
    uint32_t colorMask_ = 15;
    uint32_t activeUnit_ = 0;
    std::array<uint32_t, kUnitCount> textures_{};
    std::array<SamplerSetting, kUnitCount> samplers_{};
    std::array<uint32_t, kUnitCount> samplerObjects_{};
    uint32_t arrayBuffer_ = 0;
    uint32_t elementBuffer_ = 0;
    AttributeSetting attributes_;
};

} // namespace platform
