#pragma once

#include "engine/graphics/BlendState.h"
#include "engine/graphics/Vertex.h"
#include "platform/graphics/GraphicsTypes.h"

#include <array>
#include <cstdint>

class CBaseSprite;
class CBaseTexture;
class CRenderTarget;

// Everything the engine draws. Positions are virtual-screen units while the
// back buffer is the target and the target's pixels otherwise. Drawing does
// nothing outside a scene (grRestoreDevice to grPresent).

// --- The batch. `count` primitives of `type` (Vertex.h); quads take four
// vertices each.
void grBatchTriangles(const sVertexXYZDST1* vertices, uint32_t type, uint32_t count,
                      const BlendState& state, CBaseTexture* texture0, CBaseTexture* texture1);
void grBatchTriangles2(const sVertexXYZDST2* vertices, uint32_t type, uint32_t count,
                       const BlendState& state, CBaseTexture* texture0, CBaseTexture* texture1);
void grFlushBatch();
// Flushes only while a scene is open.
void grFlush();

// --- Sprites. Source rectangles are in sprite pixels and must lie inside the
// sprite; a negative destination width or height mirrors the picture in the
// same rectangle. Corner colours (0xAARRGGBB) run top-left, top-right,
// bottom-right, bottom-left. `time` in milliseconds picks the frame.
using grCornerColors = std::array<uint32_t, 4>;

struct grPoint {
    float x;
    float y;
};

void grBlitSprite(const BlendState& state, float x, float y, float width, float height,
                  CBaseSprite* sprite, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                  const grCornerColors& diffuse, const grCornerColors& specular, int time);
void grBlitSpriteInt(const BlendState& state, int x, int y, int width, int height,
                     CBaseSprite* sprite, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, uint32_t colour, int time);
void grBlitSpriteF(const BlendState& state, float x, float y, float width, float height,
                   CBaseSprite* sprite, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                   uint32_t colour, int time);
// The texture as it is, alpha-blended: the side bars' state.
void grDrawSpriteRect(int x, int y, int width, int height, CBaseSprite* sprite, int sourceX,
                      int sourceY, int sourceWidth, int sourceHeight, int time);
// A quadrilateral p0..p3 (top-left, top-right, bottom-right, bottom-left)
// showing the sprite's source quadrilateral s0..s3.
void grDrawSprite(const BlendState& state, const std::array<grPoint, 4>& corners,
                  CBaseSprite* sprite, const std::array<grPoint, 4>& source,
                  const grCornerColors& diffuse, const grCornerColors& specular, int time);

// --- Coloured triangles: points are x, y pairs, one colour per vertex, index
// triples or null (then the points form a strip). A mesh is textured by the
// sprite's only piece with the texture coordinates as given (u, v pairs).
void grDrawPolygons(const BlendState& state, int vertexCount, const float* points,
                    const uint32_t* colours, int triangleCount, const uint16_t* indices);
void grDrawMesh(const BlendState& state, CBaseSprite* sprite, int vertexCount, const float* points,
                const uint32_t* colours, const float* texCoords, int triangleCount,
                const uint16_t* indices);
void grFillRect(float x1, float y1, float x2, float y2, uint32_t colour);
// Clears the current target's clip area, with its depth; null is the back
// buffer.
void grClearRenderTarget(CRenderTarget* target, uint32_t colour);

// --- Clip rectangle (left, top, right, bottom), with the viewport and
// projection made from it.
void grSetClipRect(int left, int top, int right, int bottom);
// Without clamp the rectangle may reach beyond the target (the side bars).
void grApplyClipRect(int left, int top, int right, int bottom, bool clamp);
void grGetViewport(int& left, int& top, int& right, int& bottom);

// --- The model transform (row vectors) and its stack of 16.
void grSetTransform(const platform::Matrix& matrix);
const platform::Matrix& grGetTransform();
// matrix × the model transform.
void grMultTransform(const platform::Matrix& matrix);
void grPushTransform();
void grPopTransform();
