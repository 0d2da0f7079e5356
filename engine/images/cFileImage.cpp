/*
 * Common half of the image decoders: it keeps one decoded picture, presents it as an ImageView and
 * vets each request before a conversion function touches memory. The six public copies differ only
 * in the depth set they take from Supported and the function they hand to Convert. A view points
 * into m_store without owning it, so it is valid only until the store is released.
 */
#include "engine/images/cFileImage.h"

#include "engine/files/cFileManager.h"
#include "engine/images/ImageCopy.h"
#include "engine/images/ImageDither.h"

int cFileImage::Unload()
{
    m_store.reset();
    m_pixels = nullptr;
    m_palette = nullptr;
    m_width = m_height = m_bitsPerPixel = 0;
    m_flags = 0;
    m_bottomUp = false;
    return 0;
}

ImageView cFileImage::View() const
{
    ImageView view;
    view.pixels = m_pixels;
    view.bytesPerPixel = m_bitsPerPixel / 8;
    // Rows are tightly packed, without padding: a 24-bit picture 5 pixels wide has a pitch of 15
    // bytes.
    view.pitch = static_cast<ptrdiff_t>(m_width) * view.bytesPerPixel;
    view.width = m_width;
    view.height = m_height;
    view.bottomUp = m_bottomUp;
    view.blueFirst = m_blueFirst;
    view.palette = m_palette;
    return view;
}

int cFileImage::LoadThroughFileLayer(const std::string& name)
{
    void* data = nullptr;
    const int size = FileLoad(name.c_str(), &data);
    // A failed read returns before Load runs, so a picture already held stays in place.
    if (!data) {
        return 1;
    }
    return Load(AdoptEngineBuffer(data), size);
}

int cFileImage::Convert(unsigned depths, CopyFunction copy, const ImageRect& rect,
                        const ImageTarget& target)
{
    const ImageView view = View();
    // An empty decoder has a depth of 0, which maps to bit 0; k8 to k32 occupy bits 1 to 4, so a
    // set built from them refuses it here.
    if (!(depths & DepthBit(m_bitsPerPixel)) || !IsInside(view, rect) || !IsValidTarget(target)) {
        return -1;
    }
    copy(view, rect, target);
    return 0;
}

int cFileImage::CopyKeyAlpha(int x, int y, int width, int height, const ImageTarget& target)
{
    return Convert(Supported().keyAlpha, CopyKeyAlphaPixels, {x, y, width, height}, target);
}

int cFileImage::CopyKeyAlphaScaled(int x, int y, int width, int height, const ImageTarget& target)
{
    return Convert(Supported().keyAlpha, CopyKeyAlphaPixelsScaled, {x, y, width, height}, target);
}

int cFileImage::CopyAlpha(int x, int y, int width, int height, const ImageTarget& target)
{
    return Convert(Supported().alpha, CopyAlphaPixels, {x, y, width, height}, target);
}

int cFileImage::CopyAlphaScaled(int x, int y, int width, int height, const ImageTarget& target)
{
    return Convert(Supported().alpha, CopyAlphaPixelsScaled, {x, y, width, height}, target);
}

int cFileImage::CopyColor(int x, int y, int width, int height, const ImageTarget& target)
{
    return Convert(Supported().color, CopyColorPixels, {x, y, width, height}, target);
}

int cFileImage::CopyColorScaled(int x, int y, int width, int height, const ImageTarget& target)
{
    return Convert(Supported().color, CopyColorPixelsScaled, {x, y, width, height}, target);
}

int cFileImage::Dither(int bits0, int bits1, int bits2)
{
    if (!m_pixels || !(Supported().dither & DepthBit(m_bitsPerPixel))) {
        return -1;
    }
    DitherPixels(View(), bits0, bits1, bits2);
    return 0;
}
