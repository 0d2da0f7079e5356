/*
 * Picks the formats of the three texture kinds in one pass over the candidate table.
 */
#include "engine/graphics/TextureFormat.h"

TextureFormats ChooseTextureFormats(uint32_t desktopFormat,
                                    const std::function<bool(uint32_t format)>& supported)
{
    const bool trueColour = desktopFormat == D3DFMT_X8R8G8B8 || desktopFormat == D3DFMT_R8G8B8;
    TextureFormats formats;
    // With everything supported on a true-colour desktop, opaque goes from A8R8G8B8 through
    // X8R8G8B8 to R8G8B8, while both alpha records keep A8R8G8B8.
    for (const TextureFormatCandidate& candidate : kTextureFormatCandidates) {
        if (candidate.trueColourDesktop != trueColour || !supported(candidate.info.format)) {
            continue;
        }
        if (candidate.records & kOpaqueRecord) {
            formats.opaque = candidate.info;
        }
        if (candidate.records & kOneBitAlphaRecord) {
            formats.oneBitAlpha = candidate.info;
        }
        if (candidate.records & kFullAlphaRecord) {
            formats.fullAlpha = candidate.info;
        }
    }
    return formats;
}
