#pragma once

#include "engine/graphics/SpritePiece.h"

// The texture coordinate of a point `offset` sprite pixels into a piece,
// across (U) or down (V). A flipped piece runs its texels backwards, so a
// part of it shows the mirrored part of its texels. With a texture the
// coordinate is a fraction of the texture's size, else texels.
float PieceTexelU(const SpritePiece& piece, float offset);
float PieceTexelV(const SpritePiece& piece, float offset);
