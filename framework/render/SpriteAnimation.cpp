/*
 * Holds an animation as frames of placed sprites, and draws or hit-tests them by frame number.
 * Reading gathers places and texture rectangles in pixels, grows the shared bounds and real size,
 * and finds the highest image number. Pictures load on first use; GetImage then divides the
 * texture rectangles that belong to the picture by its size, so a rectangle is ready to use only
 * after GetImage has run for its sprite.
 */
#include "framework/render/SpriteAnimation.h"

#include "framework/media/Resources.h"
#include "framework/render/FloatToInt.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimationReader.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a flipped sprite starts along one axis of DrawTransformed's target.
// Several sprites are each mirrored about the real size and scaled, so the
// frame keeps its shape; a lone sprite takes the mirrored offset of the
// bounds, unscaled.
float FlippedStart(float origin, float real, float offset, float boundsStart, float scale,
                   bool several)
{
    // Take a sprite 30 wide at 10, bounds from 10 to 90, real size 100, origin 0 and scale 2.
    // Unflipped it covers 0 to 60; among several it starts at 160 and, with its negated width,
    // runs back to 100, the mirror image within the 160 wide target.
    return several ? origin + (real - offset - boundsStart) * scale : origin + real - boundsStart;
}

} // namespace

SpriteAnimation::SpriteAnimation(AnimationXmlReader& reader, const String& base) : base(base)
{
    frames.SetGrowBy(1);
    while (reader.Read()) {
        if (reader.IsStartOf(reader.frame)) {
            ReadFrame(reader);
        }
    }
    // Reading leaves the highest image number here; one more makes it a count, so images 0 to 3
    // get four slots.
    ++imageCount;
    images.Resize(imageCount);
    normalised.Resize(imageCount);
}

// The count arrives complete and is not raised again. The texture rectangles have to arrive in
// pixels, because GetImage divides them when it first loads each picture.
SpriteAnimation::SpriteAnimation(const SpriteAnimationRead& read)
    : frames(read.frames), imageCount(read.imageCount), base(read.base), bounds(read.bounds),
      realWidth(read.realWidth), realHeight(read.realHeight)
{
    images.Resize(imageCount);
    normalised.Resize(imageCount);
}

SpriteAnimation::~SpriteAnimation() = default;

SpriteAnimationRead SpriteAnimation::AsRead() const
{
    return {frames, imageCount, base, bounds, realWidth, realHeight};
}

EngineRef<SpriteAnimation> SpriteAnimation::Create(AnimationXmlReader& reader, const String& base)
{
    return EngineRef<SpriteAnimation>(new SpriteAnimation(reader, base));
}

void SpriteAnimation::ReadFrame(AnimationXmlReader& reader)
{
    // This reference is held while the sprites are read, which works because nothing adds to
    // frames until the method returns.
    SpriteFrame& frame = frames.Add(SpriteFrame());
    frame.SetGrowBy(1);
    const int32_t depth = reader.depth;
    // The frame ends at an end node shallower than the depth noted at its start, or when the
    // reader runs out.
    while (reader.Read() && !(reader.nodeType == AnimationXmlReader::End && reader.depth < depth)) {
        if (reader.IsStartOf(reader.sprite)) {
            ReadSprite(reader, frame);
        }
    }
}

void SpriteAnimation::ReadSprite(AnimationXmlReader& reader, SpriteFrame& frame)
{
    AnimationSprite sprite;
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        ReadSpriteValue(reader, reader.GetAttribute(i), sprite);
    }
    // Only the drawn size loses its sign. The texture width and height keep theirs, so a negative
    // one samples backwards and mirrors the picture.
    sprite.width = std::fabs(sprite.width);
    sprite.height = std::fabs(sprite.height);
    // The far edges must be worked out before bounds.x and bounds.y move. With bounds from 0 to 10
    // and a sprite 3 wide at -5, right stays 10 and the width becomes 15; moving x first would
    // lose 5.
    const float right = std::max(bounds.x + bounds.width, sprite.x + sprite.width);
    const float bottom = std::max(bounds.y + bounds.height, sprite.y + sprite.height);
    bounds.x = std::min(bounds.x, sprite.x);
    bounds.y = std::min(bounds.y, sprite.y);
    bounds.width = right - bounds.x;
    bounds.height = bottom - bounds.y;
    imageCount = std::max<int32_t>(imageCount, sprite.image);
    frame.Add(sprite);
}

// Only the names a sprite uses are converted: any other attribute is passed
// over whatever its type.
void SpriteAnimation::ReadSpriteValue(const AnimationXmlReader& reader,
                                      const XmlBinAttribute& attribute, AnimationSprite& sprite)
{
    const int32_t id = attribute.nameId;
    if (id == reader.image) {
        // The cast keeps image numbers within 0 to 255.
        sprite.image = static_cast<uint8_t>(attribute.GetInt());
    } else if (id == reader.left) {
        sprite.texLeft = attribute.GetFloat();
    } else if (id == reader.top) {
        sprite.texTop = attribute.GetFloat();
    } else if (id == reader.width) {
        // One attribute sets both the size in the texture and the size drawn; they part later,
        // when the texture side is divided by the picture's size.
        sprite.texWidth = sprite.width = attribute.GetFloat();
    } else if (id == reader.height) {
        sprite.texHeight = sprite.height = attribute.GetFloat();
    } else if (id == reader.x) {
        sprite.x = attribute.GetFloat();
    } else if (id == reader.y) {
        sprite.y = attribute.GetFloat();
    } else if (id == reader.realwidth) {
        // The real size belongs to the whole animation, so the largest value on any sprite wins.
        realWidth = std::max(realWidth, attribute.GetFloat());
    } else if (id == reader.realheight) {
        realHeight = std::max(realHeight, attribute.GetFloat());
    }
}

// Loads the picture if its slot is null, on first use or after UnloadImages. The normalised flag
// outlives unloading, so a reload does not divide the rectangles again: 32 in a picture 128 wide
// becomes 0.25 once and stays so.
EngineRef<Image> SpriteAnimation::GetImage(int32_t i)
{
    EngineRef<Image>& image = images.At(i);
    if (image.IsNull()) {
        image = Resources::GetImage(base + String("_") + String::FromInt(i, 2) + String(".png"));
        // A missing frame image stands empty; its rectangles wait for the real one.
        if (normalised.At(i) == 0 && image->width > 0 && image->height > 0) {
            Normalise(i, *image.Get());
        }
    }
    return image;
}

void SpriteAnimation::Normalise(int32_t i, const Image& image)
{
    const float width = static_cast<float>(image.width);
    const float height = static_cast<float>(image.height);
    // Every frame is covered, not just the one being drawn, since sprites in different frames can
    // share a picture.
    for (SpriteFrame& frame : frames) {
        for (AnimationSprite& sprite : frame) {
            if (sprite.image == i) {
                sprite.texLeft /= width;
                sprite.texWidth /= width;
                sprite.texTop /= height;
                sprite.texHeight /= height;
            }
        }
    }
    normalised.At(i) = 1;
}

// Only the pictures go; the rectangles stay as fractions and their flags stay set, so the next
// draw simply loads again.
void SpriteAnimation::UnloadImages()
{
    for (EngineRef<Image>& image : images) {
        image.Release();
    }
}

SpriteImage SpriteAnimation::GetSpriteImage(AnimationSprite& sprite)
{
    // Braces are evaluated left to right, so GetImage has normalised the rectangle before its
    // fields are read.
    return {ResourceRef<Image>(GetImage(sprite.image)),
            {sprite.texLeft, sprite.texTop, sprite.texWidth, sprite.texHeight}};
}

void SpriteAnimation::Draw(Renderer& renderer, int32_t frame, FloatPoint position, bool flipX,
                           bool flipY, Color colour)
{
    // A fully transparent colour returns here too, before any picture is loaded.
    if (frame < 0 || frame >= frames.Count() || colour.a == 0) {
        return;
    }
    for (AnimationSprite& sprite : frames.At(frame)) {
        SpriteImage picture = GetSpriteImage(sprite);
        // A flipped sprite starts at its mirrored edge and runs back through a negative width.
        // With a real width of 100, a sprite 30 wide at 10 starts at 90 and covers 60 to 90.
        const float dx = flipX ? realWidth - sprite.x : sprite.x;
        const float dy = flipY ? realHeight - sprite.y : sprite.y;
        const FloatRect target{position.x + dx, position.y + dy,
                               flipX ? -sprite.width : sprite.width,
                               flipY ? -sprite.height : sprite.height};
        renderer.DrawImage(std::move(picture.image), target, picture.source, colour);
    }
}

void SpriteAnimation::DrawTransformed(Renderer& renderer, int32_t frame, const FloatRect& target,
                                      bool flipX, bool flipY, float angle, FloatPoint pivot,
                                      Color colour)
{
    if (frame < 0 || frame >= frames.Count() || colour.a == 0) {
        return;
    }
    // The scale fits the bounds of the whole animation to the target, not those of this frame, so
    // sprites keep their relative places from frame to frame.
    const float sx = target.width / bounds.width;
    const float sy = target.height / bounds.height;
    const FloatPoint turn{target.x + pivot.x * target.width, target.y + pivot.y * target.height};
    const bool several = frames.At(frame).Count() > 1;
    for (AnimationSprite& sprite : frames.At(frame)) {
        SpriteImage picture = GetSpriteImage(sprite);
        FloatRect place{target.x + (sprite.x - bounds.x) * sx,
                        target.y + (sprite.y - bounds.y) * sy, sprite.width * sx,
                        sprite.height * sy};
        if (flipX) {
            place.x = FlippedStart(target.x, realWidth, sprite.x, bounds.x, sx, several);
            place.width = -place.width;
        }
        if (flipY) {
            place.y = FlippedStart(target.y, realHeight, sprite.y, bounds.y, sy, several);
            place.height = -place.height;
        }
        // DrawImageRotated wants the pivot as a fraction of each sprite's own rectangle, so the
        // shared turning point is converted for each. The sprites then turn as one piece, and a
        // negative width cancels out when the fraction is multiplied back.
        const FloatPoint about{(turn.x - place.x) / place.width, (turn.y - place.y) / place.height};
        renderer.DrawImageRotated(std::move(picture.image), place, picture.source, angle, about,
                                  colour);
    }
}

// The point is in the frame's own unflipped, unscaled coordinates. The first sprite whose box
// holds it decides the answer, whatever its mask bit; -1 means that no box holds it or the frame
// is past the end.
int32_t SpriteAnimation::HitTest(int32_t frame, FloatPoint point)
{
    if (frame >= frames.Count()) {
        return -1;
    }
    for (AnimationSprite& sprite : frames.At(frame)) {
        // The picture is fetched before the texture rectangle is used, as the sums below need it
        // in fractions.
        const EngineRef<Image> image = GetImage(sprite.image);
        if (point.x >= sprite.x && point.x < sprite.x + sprite.width && point.y >= sprite.y &&
            point.y < sprite.y + sprite.height) {
            // Multiplying by the image width turns the fraction back into pixels: 0.25 of 128 is
            // 32, and a point at 15 on a sprite at 10 reads column 37.
            const int32_t column = TruncateToInt(static_cast<float>(image->width) * sprite.texLeft -
                                                 sprite.x + point.x);
            const int32_t row = TruncateToInt(static_cast<float>(image->height) * sprite.texTop -
                                              sprite.y + point.y);
            return image->MaskBit(column, row);
        }
    }
    return -1;
}

void SpriteAnimation::GetFrameImage(ResourceRef<Image>& image, FloatRect& source)
{
    // With no first sprite, the caller gets a null image and a source covering the whole of it.
    if (frames.Count() == 0 || frames.At(0).Count() == 0) {
        image.Release();
        source = {0.0f, 0.0f, 1.0f, 1.0f};
        return;
    }
    const AnimationSprite& sprite = frames.At(0).At(0);
    // This has to come before the rectangle is copied: sprite is a reference, so it shows the
    // values GetImage has just normalised.
    image = GetImage(sprite.image);
    source = {sprite.texLeft, sprite.texTop, sprite.texWidth, sprite.texHeight};
}
