#pragma once

#include "framework/core/Array.h"
#include "framework/core/FixedArray.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/ResourceTable.h"
#include "framework/core/String.h"
#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"

#include <cstdint>

class AnimationXmlReader;
class XmlBinAttribute;
class Image;
class Renderer;

// One rectangle of a frame image placed at an offset from the animation's
// origin. The texture rectangle is in image pixels as read, and in fractions
// of the image once the image has been loaded.
struct AnimationSprite {
    uint8_t image = 0;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float texLeft = 0.0f;
    float texTop = 0.0f;
    float texWidth = 0.0f;
    float texHeight = 0.0f;
};

using SpriteFrame = Array<AnimationSprite>;

// What to draw one sprite with.
struct SpriteImage {
    ResourceRef<Image> image;
    FloatRect source;
};

// A sprite frame animation: frames of sprites cut from numbered frame images
// (the description's path without extension, "_", the index in two digits,
// ".png"). Images are loaded when a frame using them is first drawn or hit
// and may be unloaded between screens. The animation keeps no time: its user
// picks the frame.
// What an animation's description gives, before any image is loaded.
struct SpriteAnimationRead {
    Array<SpriteFrame> frames;
    int32_t imageCount = 0;
    String base;
    FloatRect bounds;
    float realWidth = 0.0f;
    float realHeight = 0.0f;
};

class SpriteAnimation : public ResourceRecord {
public:
    // Reads the frames of the animation element the reader's scope holds.
    SpriteAnimation(AnimationXmlReader& reader, const String& base);
    // An animation as another was read, none of its images loaded.
    explicit SpriteAnimation(const SpriteAnimationRead& read);
    ~SpriteAnimation();

    static EngineRef<SpriteAnimation> Create(AnimationXmlReader& reader, const String& base);

    // Frame image i, loaded on first use; i outside the images is a ProgramError.
    EngineRef<Image> GetImage(int32_t i);
    void UnloadImages();
    SpriteImage GetSpriteImage(AnimationSprite& sprite);

    // A frame outside the animation or a transparent colour draws nothing.
    // Flipped sprites are mirrored about realWidth and realHeight.
    void Draw(Renderer& renderer, int32_t frame, FloatPoint position, bool flipX, bool flipY,
              Color colour);
    // The frame's bounds scaled onto target, turned by angle (radians) about
    // the pivot (fractions of the target). A flipped frame of several sprites
    // mirrors each about the real size as Draw does, scaled; a flipped lone
    // sprite ends at the target's start plus the real size less the bounds'
    // start, unscaled.
    void DrawTransformed(Renderer& renderer, int32_t frame, const FloatRect& target, bool flipX,
                         bool flipY, float angle, FloatPoint pivot, Color colour);
    // 1 hit, 0 miss, -1 no answer (no sprite there, no mask, outside the image).
    int32_t HitTest(int32_t frame, FloatPoint point);
    // The first sprite of the first frame: null and (0, 0, 1, 1) without one.
    void GetFrameImage(ResourceRef<Image>& image, FloatRect& source);

    int32_t FrameCount() const { return frames.Count(); }
    // The animation as read; only while none of its images has been loaded
    // are its texture rectangles still those of the description.
    SpriteAnimationRead AsRead() const;

    Array<SpriteFrame> frames;
    FixedArray<EngineRef<Image>> images;
    FixedArray<uint8_t> normalised;
    int32_t imageCount = 0;
    String base;
    FloatRect bounds{1000000.0f, 1000000.0f, -1000000.0f, -1000000.0f};
    float realWidth = 0.0f;
    float realHeight = 0.0f;
    uint8_t useCache = 1;

private:
    void ReadFrame(AnimationXmlReader& reader);
    void ReadSprite(AnimationXmlReader& reader, SpriteFrame& frame);
    void ReadSpriteValue(const AnimationXmlReader& reader, const XmlBinAttribute& attribute,
                         AnimationSprite& sprite);
    void Normalise(int32_t i, const Image& image);
};

// The list of the animations' description files.
constexpr const char* kSpriteAnimationList = "data\\animations.xml";
// Lists the description files that the list names; each is read into the
// resource caches on the first request of a name in its folder. False, with
// the reason logged and nothing listed, when the list cannot be read whole
// or names no file: the game has no pictures then.
bool LoadSpriteAnimations();
// Enters the animations of one description file under its folder (lower
// case, ending in '\') followed by the animation's name in lower case.
void LoadSpriteAnimationFile(const String& path);
