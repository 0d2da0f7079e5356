#pragma once

#include <cstdint>
#include <memory>

// The two vertex layouts of the render context's streams. z is always 0;
// colours are 0xAARRGGBB.
struct sVertexXYZDST1 {
    float x, y, z;
    uint32_t diffuse;
    uint32_t specular;
    float u, v;
};

struct sVertexXYZDST2 {
    float x, y, z;
    uint32_t diffuse;
    uint32_t specular;
    float u0, v0;
    float u1, v1;
};

static_assert(sizeof(sVertexXYZDST1) == 28 && sizeof(sVertexXYZDST2) == 36);

// A count of vertices of one layout and their owned array, made zeroed by the
// constructor and freed by the destructor.
template <class Vertex> struct sVertexArrayTemplate {
    explicit sVertexArrayTemplate(uint32_t n) : count(n), vertices(std::make_unique<Vertex[]>(n)) {}

    uint32_t count;
    std::unique_ptr<Vertex[]> vertices;
};

// Flexible vertex formats: XYZ, DIFFUSE, SPECULAR and one or two TEX pairs.
constexpr uint32_t kFvfXYZDST1 = 0x1C2;
constexpr uint32_t kFvfXYZDST2 = 0x2C2;

// Primitive types of the batch: the device's 1..6 and a list of quads, four
// vertices each (top-left, top-right, bottom-left, bottom-right).
constexpr uint32_t kPrimTriangleList = 4;
constexpr uint32_t kPrimTriangleStrip = 5;
constexpr uint32_t kPrimQuadList = 7;

// Vertices taken by `count` primitives of `type`; 0 for an unknown type.
uint32_t grPrimitiveVertices(uint32_t type, uint32_t count);
