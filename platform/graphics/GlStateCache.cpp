/*
 * Mirrors the GL state in members and sends a call only when the wanted value differs from the
 * mirrored one, counting the calls it sends. This holds only while mirror and GL agree: Create
 * brings GL to the members' initial values, the setters change both together, and the Forget
 * methods follow deletions. Create comes before the setters, and Destroy returns the members to
 * their initial values so that Create can run again.
 */
#include "platform/graphics/GlStateCache.h"

#include <epoxy/gl.h>

namespace platform {
namespace {

// Attribute values while a layout lacks the attribute: opaque white diffuse,
// no specular, texture coordinates at the origin.
constexpr float kMissingAttribute[VertexLayout::Count][4] = {
    {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};

// Component count, type and normalisation of each attribute; colours are
// 0xAARRGGBB words, which are B, G, R, A bytes in memory.
struct AttributeFormat {
    // GL_BGRA may stand here in place of a count: it means four components with red and blue
    // swapped, and GL accepts it only for normalised attributes.
    GLint size;
    GLenum type;
    GLboolean normalized;
};
constexpr AttributeFormat kAttributeFormats[VertexLayout::Count] = {
    {3, GL_FLOAT, GL_FALSE},
    {GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE},
    {GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE},
    {2, GL_FLOAT, GL_FALSE},
    {2, GL_FLOAT, GL_FALSE}};

// Stores the new value and tells whether it has to be sent. Callers must follow a true result with
// the GL call, or the mirror is wrong from then on.
template <typename T> bool Changed(T& cached, const T& value)
{
    if (cached == value) {
        return false;
    }
    cached = value;
    return true;
}

} // namespace

// Expects the members at their initial values, since some of them are sent as they stand. The
// vertex array is bound first because a core profile has no default one to hold the attribute
// arrays; being new, it has no element buffer, which matches elementBuffer_ at 0.
void GlStateCache::Create()
{
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenSamplers(kUnitCount, samplerObjects_.data());
    for (uint32_t unit = 0; unit < kUnitCount; ++unit) {
        glBindSampler(unit, samplerObjects_[unit]);
    }
    for (uint32_t i = 0; i < VertexLayout::Count; ++i) {
        glVertexAttrib4fv(i, kMissingAttribute[i]);
    }
    // The blend-factor colour stays white, as the factor codes expect.
    glBlendColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Rows of pixels are tightly packed: a row of 3 bytes takes 3, where GL's default alignment of
    // 4 would step by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A kept context holds its last user's state: what the cache starts
    // from is made true.
    glUseProgram(0);
    // GL_FRAMEBUFFER sets the draw and the read binding at once, so both mirrored names are true.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDepthRange(depthRange_[0], depthRange_[1]);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(blendSource_, blendDestination_);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Counting down leaves unit 0 active at the end, as activeUnit_ says.
    for (uint32_t unit = kUnitCount; unit-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlStateCache::Destroy()
{
    glDeleteSamplers(kUnitCount, samplerObjects_.data());
    glDeleteVertexArrays(1, &vertexArray_);
    *this = GlStateCache{};
}

void GlStateCache::UseProgram(uint32_t program)
{
    if (Changed(program_, program)) {
        glUseProgram(program);
        ++calls_;
    }
}

void GlStateCache::BindDrawFramebuffer(uint32_t framebuffer)
{
    if (Changed(drawFramebuffer_, framebuffer)) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        ++calls_;
    }
}

void GlStateCache::BindReadFramebuffer(uint32_t framebuffer)
{
    if (Changed(readFramebuffer_, framebuffer)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        ++calls_;
    }
}

// The mirror starts at -1 for every value, and a width of -1 is not valid in GL, so the first real
// viewport is sent.
void GlStateCache::Viewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (Changed(viewport_, {x, y, width, height})) {
        glViewport(x, y, width, height);
        ++calls_;
    }
}

void GlStateCache::DepthRange(float zNear, float zFar)
{
    if (Changed(depthRange_, {zNear, zFar})) {
        glDepthRange(zNear, zFar);
        ++calls_;
    }
}

void GlStateCache::Scissor(bool enabled, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (Changed(scissorEnabled_, enabled)) {
        enabled ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
        ++calls_;
    }
    // The box is neither sent nor stored while the test is off. Turning the test on again with the
    // same box therefore costs only the enable.
    if (enabled && Changed(scissorBox_, {x, y, width, height})) {
        glScissor(x, y, width, height);
        ++calls_;
    }
}

void GlStateCache::Blend(bool enabled)
{
    if (Changed(blend_, enabled)) {
        enabled ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        ++calls_;
    }
}

void GlStateCache::BlendFunc(uint32_t source, uint32_t destination)
{
    if (source != blendSource_ || destination != blendDestination_) {
        blendSource_ = source;
        blendDestination_ = destination;
        glBlendFunc(source, destination);
        ++calls_;
    }
}

// Bits 1, 2, 4 and 8 are red, green, blue and alpha, and higher bits are dropped before comparing.
// A mask of 0x17 becomes 7: colour is written and alpha kept.
void GlStateCache::ColorMask(uint32_t mask)
{
    if (Changed(colorMask_, mask & 15u)) {
        glColorMask(mask & 1 ? GL_TRUE : GL_FALSE, mask & 2 ? GL_TRUE : GL_FALSE,
                    mask & 4 ? GL_TRUE : GL_FALSE, mask & 8 ? GL_TRUE : GL_FALSE);
        ++calls_;
    }
}

void GlStateCache::ActiveUnit(uint32_t unit)
{
    if (Changed(activeUnit_, unit)) {
        glActiveTexture(GL_TEXTURE0 + unit);
        ++calls_;
    }
}

// The unit is made active only when the binding changes, so after this call another unit may still
// be active. Code that goes on to work on the bound texture needs ActivateTexture.
void GlStateCache::BindTexture(uint32_t unit, uint32_t texture)
{
    if (textures_[unit] != texture) {
        ActiveUnit(unit);
        textures_[unit] = texture;
        glBindTexture(GL_TEXTURE_2D, texture);
        ++calls_;
    }
}

// The unit is selected even if the texture is already bound there, the case in which BindTexture
// would leave the active unit alone.
void GlStateCache::ActivateTexture(uint32_t unit, uint32_t texture)
{
    ActiveUnit(unit);
    BindTexture(unit, texture);
}

// A bound sampler object overrides the texture's own wrap and filter settings, so these belong to
// the unit and survive a change of texture. The cached fields start at 0, which is none of GL's
// wrap or filter values, so each is sent the first time.
void GlStateCache::SamplerParameters(uint32_t sampler, uint32_t wrapU, uint32_t wrapV,
                                     uint32_t minFilter, uint32_t magFilter)
{
    SamplerSetting& cached = samplers_[sampler];
    GLuint object = samplerObjects_[sampler];
    auto set = [&](uint32_t& field, uint32_t value, GLenum name) {
        if (Changed(field, value)) {
            glSamplerParameteri(object, name, static_cast<GLint>(value));
            ++calls_;
        }
    };
    set(cached.wrapU, wrapU, GL_TEXTURE_WRAP_S);
    set(cached.wrapV, wrapV, GL_TEXTURE_WRAP_T);
    set(cached.minFilter, minFilter, GL_TEXTURE_MIN_FILTER);
    set(cached.magFilter, magFilter, GL_TEXTURE_MAG_FILTER);
}

void GlStateCache::BindArrayBuffer(uint32_t buffer)
{
    if (Changed(arrayBuffer_, buffer)) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        ++calls_;
    }
}

void GlStateCache::BindElementBuffer(uint32_t buffer)
{
    if (Changed(elementBuffer_, buffer)) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        ++calls_;
    }
}

void GlStateCache::VertexAttributes(uint32_t buffer, const VertexLayout& layout, uint32_t offset)
{
    AttributeSetting wanted{buffer, layout.fvf, layout.stride, offset};
    if (attributes_ == wanted) {
        return;
    }
    // The old setting is copied before it is overwritten, as the loop needs it to tell which
    // arrays are enabled.
    const AttributeSetting previous = attributes_;
    attributes_ = wanted;
    // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at the time of the call,
    // so the binding has to come first.
    BindArrayBuffer(buffer);
    for (uint32_t i = 0; i < VertexLayout::Count; ++i) {
        int32_t at = layout.offsets[i];
        // Enabled arrays are not stored but worked out from the previous fvf; 0 means that no
        // layout has been set yet.
        bool wasEnabled = previous.fvf != 0 && VertexLayout::FromFvf(previous.fvf)->offsets[i] >= 0;
        if (at < 0) {
            if (wasEnabled) {
                glDisableVertexAttribArray(i);
                ++calls_;
            }
            continue;
        }
        const AttributeFormat& format = kAttributeFormats[i];
        // The pointer argument is a byte position in the buffer: offset 64 with an attribute at 12
        // gives 76.
        glVertexAttribPointer(i, format.size, format.type, format.normalized,
                              static_cast<GLsizei>(layout.stride),
                              reinterpret_cast<const void*>(uintptr_t{offset} + uint32_t(at)));
        ++calls_;
        if (!wasEnabled) {
            glEnableVertexAttribArray(i);
            ++calls_;
        }
    }
}

// Deleting a bound texture makes GL bind 0 in its place in the current context, and the mirror
// follows for each unit.
void GlStateCache::ForgetTexture(uint32_t texture)
{
    for (uint32_t& bound : textures_) {
        if (bound == texture) {
            bound = 0;
        }
    }
}

void GlStateCache::ForgetBuffer(uint32_t buffer)
{
    if (arrayBuffer_ == buffer) {
        arrayBuffer_ = 0;
    }
    if (elementBuffer_ == buffer) {
        elementBuffer_ = 0;
    }
    // Only the buffer is cleared: a new buffer under the same name then counts as a change and its
    // pointers are set again, while fvf still tells which arrays are enabled.
    if (attributes_.buffer == buffer) {
        attributes_.buffer = 0;
    }
}

// GL falls back to framebuffer 0 when a bound one is deleted, separately for drawing and reading.
void GlStateCache::ForgetFramebuffer(uint32_t framebuffer)
{
    if (drawFramebuffer_ == framebuffer) {
        drawFramebuffer_ = 0;
    }
    if (readFramebuffer_ == framebuffer) {
        readFramebuffer_ = 0;
    }
}

} // namespace platform
