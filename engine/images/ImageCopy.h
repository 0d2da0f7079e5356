#pragma once

#include "engine/images/ImageView.h"

// Conversions of a decoded store into a texture layout, straight into the
// destination with no intermediate copy. Callers check IsInside and
// IsValidTarget first. 8-bit stores go through their palette; the scaled
// colour and alpha copies of an 8-bit store are one to one.

bool IsInside(const ImageView& view, const ImageRect& rect);
// A destination of 1 to 4 bytes per pixel whose channels fit in it.
bool IsValidTarget(const ImageTarget& target);

// Red, green and blue, and alpha as the source gives it; the whole
// destination pixel is overwritten.
void CopyColorPixels(const ImageView& view, const ImageRect& rect, const ImageTarget& target);
// Box-filtered red, green and blue; the destination's other bits stay.
void CopyColorPixelsScaled(const ImageView& view, const ImageRect& rect, const ImageTarget& target);
// Only the destination's alpha bits are written.
void CopyAlphaPixels(const ImageView& view, const ImageRect& rect, const ImageTarget& target);
void CopyAlphaPixelsScaled(const ImageView& view, const ImageRect& rect, const ImageTarget& target);
// Alpha all ones where the palette entry is not black, else 0 (8-bit stores).
void CopyKeyAlphaPixels(const ImageView& view, const ImageRect& rect, const ImageTarget& target);
void CopyKeyAlphaPixelsScaled(const ImageView& view, const ImageRect& rect,
                              const ImageTarget& target);
