#pragma once

#include "platform/system/Rect.h"

#include <cstdint>
#include <vector>

// Codes and records of the graphics device. The numeric values are those the
// engine's drawing code is written against (formats, render states, stage
// operations, blend factors), so its tables and packed state words apply as
// they stand.
namespace platform {

enum class Format : uint32_t {
    Unknown = 0,
    R8G8B8 = 20,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
    D16 = 80,
    Index16 = 101,
};

enum class Pool : uint32_t { Default = 0, Managed = 1 };

enum class ResourceType : uint32_t { Surface = 1, Texture = 3 };

enum class DeviceType : uint32_t { Hal = 1 };

// What TestCooperativeLevel reports: a lost device must be reset before it
// draws again, and can be reset only once it reports NotReset.
enum class DeviceState { Ok, Lost, NotReset };

enum class RenderState : uint32_t {
    ZEnable = 7,
    FillMode = 8,
    ShadeMode = 9,
    ZWriteEnable = 14,
    AlphaTestEnable = 15,
    LastPixel = 16,
    SrcBlend = 19,
    DestBlend = 20,
    CullMode = 22,
    ZFunc = 23,
    AlphaRef = 24,
    AlphaFunc = 25,
    DitherEnable = 26,
    AlphaBlendEnable = 27,
    FogEnable = 28,
    SpecularEnable = 29,
    FogColor = 34,
    FogTableMode = 35,
    FogStart = 36,
    FogEnd = 37,
    FogDensity = 38,
    RangeFogEnable = 48,
    TextureFactor = 60,
    Clipping = 136,
    Lighting = 137,
    Ambient = 139,
    FogVertexMode = 140,
    ColorVertex = 141,
    LocalViewer = 142,
    DiffuseMaterialSource = 145,
    SpecularMaterialSource = 146,
    AmbientMaterialSource = 147,
    EmissiveMaterialSource = 148,
    VertexBlend = 151,
    ClipPlaneEnable = 152,
    ColorWriteEnable = 168,
    BlendOp = 171,
};
inline constexpr uint32_t kRenderStateCount = 172;

enum class TextureStageState : uint32_t {
    ColorOp = 1,
    ColorArg1 = 2,
    ColorArg2 = 3,
    AlphaOp = 4,
    AlphaArg1 = 5,
    AlphaArg2 = 6,
    TexCoordIndex = 11,
    TextureTransformFlags = 24,
    ColorArg0 = 26,
    AlphaArg0 = 27,
    ResultArg = 28,
};
inline constexpr uint32_t kTextureStageStateCount = 29;

enum class SamplerState : uint32_t {
    AddressU = 1,
    AddressV = 2,
    AddressW = 3,
    BorderColor = 4,
    MagFilter = 5,
    MinFilter = 6,
    MipFilter = 7,
};
inline constexpr uint32_t kSamplerStateCount = 15;

// Two texture stages and two samplers: all the drawing code uses.
inline constexpr uint32_t kStageCount = 2;

enum class TransformState : uint32_t { View = 2, Projection = 3, World = 256 };

enum class PrimitiveType : uint32_t {
    PointList = 1,
    LineList = 2,
    LineStrip = 3,
    TriangleList = 4,
    TriangleStrip = 5,
    TriangleFan = 6,
};

enum class SwapEffect : uint32_t { Discard = 1, Flip = 2, Copy = 3 };

// Values of the states above, as unscoped constants so that they pass
// wherever a state value (uint32_t) is expected.
namespace Blend {
enum : uint32_t {
    Zero = 1,
    One = 2,
    SrcColor = 3,
    InvSrcColor = 4,
    SrcAlpha = 5,
    InvSrcAlpha = 6,
    DestAlpha = 7,
    InvDestAlpha = 8,
    DestColor = 9,
    InvDestColor = 10,
    SrcAlphaSat = 11,
    BothSrcAlpha = 12,
    BothInvSrcAlpha = 13,
    BlendFactor = 14,
    InvBlendFactor = 15,
};
} // namespace Blend

namespace TextureOp {
enum : uint32_t { Disable = 1, SelectArg1 = 2, SelectArg2 = 3, Modulate = 4, Add = 7 };
} // namespace TextureOp

namespace TextureArg {
enum : uint32_t { Diffuse = 0, Current = 1, Texture = 2 };
} // namespace TextureArg

namespace TextureAddress {
enum : uint32_t { Wrap = 1, Mirror = 2, Clamp = 3 };
} // namespace TextureAddress

namespace TextureFilter {
enum : uint32_t { None = 0, Point = 1, Linear = 2 };
} // namespace TextureFilter

namespace Cull {
enum : uint32_t { None = 1, Clockwise = 2, CounterClockwise = 3 };
} // namespace Cull

namespace Compare {
enum : uint32_t { Never = 1, Less = 2, Equal = 3, Greater = 5, Always = 8 };
} // namespace Compare

namespace Shade {
enum : uint32_t { Flat = 1, Gouraud = 2 };
} // namespace Shade

namespace MaterialSource {
enum : uint32_t { Material = 0, Color1 = 1, Color2 = 2 };
} // namespace MaterialSource

namespace ColorWrite {
enum : uint32_t { Red = 1, Green = 2, Blue = 4, Alpha = 8, All = 15 };
} // namespace ColorWrite

namespace ClearFlags {
enum : uint32_t { Target = 1, ZBuffer = 2, Stencil = 4 };
} // namespace ClearFlags

namespace LockFlags {
enum : uint32_t { ReadOnly = 0x10, NoOverwrite = 0x1000, Discard = 0x2000 };
} // namespace LockFlags

namespace Usage {
enum : uint32_t { RenderTarget = 1, DepthStencil = 2, WriteOnly = 8, Dynamic = 0x200 };
} // namespace Usage

// Flexible vertex format bits: the vertex layouts are built from them.
namespace Fvf {
enum : uint32_t {
    Xyz = 0x002,
    Diffuse = 0x040,
    Specular = 0x080,
    Tex1 = 0x100,
    Tex2 = 0x200,
};
} // namespace Fvf

namespace TextureCaps {
enum : uint32_t { Alpha = 0x4 };
} // namespace TextureCaps

namespace TextureOpCaps {
enum : uint32_t { Disable = 0x1, SelectArg1 = 0x2, SelectArg2 = 0x4, Modulate = 0x8, Add = 0x40 };
} // namespace TextureOpCaps

// Present interval 0 waits for the display's refresh, Immediate does not.
namespace PresentInterval {
enum : uint32_t { Default = 0, One = 1, Immediate = 0x80000000 };
} // namespace PresentInterval

struct Viewport {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    float minZ = 0.0f;
    float maxZ = 1.0f;
};

// Row-vector convention: a point p transforms as p × m; 16 floats row by row.
struct Matrix {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    friend Matrix operator*(const Matrix& a, const Matrix& b);
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

struct LockedRect {
    int32_t pitch = 0;
    void* bits = nullptr;
};

struct DeviceCaps {
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
    uint32_t textureCaps = 0;
    uint32_t textureOpCaps = 0;
};

struct DisplayMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refreshRate = 0;
    Format format = Format::Unknown;
};

// The back buffer has a size of its own; present stretches it to the window.
struct PresentParameters {
    uint32_t backBufferWidth = 0;
    uint32_t backBufferHeight = 0;
    Format backBufferFormat = Format::X8R8G8B8;
    SwapEffect swapEffect = SwapEffect::Discard;
    bool windowed = true;
    bool enableAutoDepthStencil = false;
    Format autoDepthStencilFormat = Format::Unknown;
    uint32_t presentationInterval = PresentInterval::Default;
};

// Pixels read back from the back buffer: rows from the top, bytes red, green,
// blue, alpha.
struct PixelImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(uint32_t x, uint32_t y) const { return &rgba[(y * width + x) * 4]; }
};

} // namespace platform
