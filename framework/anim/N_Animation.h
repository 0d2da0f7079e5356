#pragma once

#include "framework/anim/C_MaskDesc.h"
#include "framework/anim/Matrix3f.h"
#include "framework/anim/N_Key.h"
#include "framework/anim/PlayTrack.h"
#include "framework/render/FloatPoint.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AnimFileReader;
class CBaseSprite;
class CGraphFont;
class EngineSound;
struct BlendState;

// One node of a keyframe animation: an image, a text, a sound source or an
// empty group, with twelve keyed tracks and its children. Loaded from an
// .anm2 file, started once, then evaluated and drawn at any time.
class N_Animation {
public:
    static constexpr int kTrackCount = 12;
    // Track indices (the file numbers its key lists from 1).
    enum Track : int {
        kX,
        kY,
        kWidth,
        kHeight,
        kScale,
        kFrame,
        kRotation,
        kAlpha,
        kColour,
        kSound,
        kPivotX,
        kPivotY,
    };
    // Node kinds; any other kind is never drawn.
    static constexpr int32_t kKindDrawn = 0;
    static constexpr int32_t kKindSound = 1;
    // Nesting of children and included files that a file may use.
    static constexpr int kMaxDepth = 32;
    // Nodes a tree may hold, its copies included, and animation files one
    // load may include: counts in a file are trusted no further.
    static constexpr int32_t kMaxNodes = 10000;
    static constexpr int32_t kMaxIncludes = 256;

    explicit N_Animation(int rootFlag);
    virtual ~N_Animation();
    N_Animation(const N_Animation&) = delete;
    N_Animation& operator=(const N_Animation&) = delete;

    // Loads the file into this node (releasing what it held) with its play
    // tracks. False when the file is missing, damaged or refers to itself;
    // what was read before the fault stays.
    bool Load(const std::string& path, const std::string& folder);

    // Makes the copies and randomises the keys, once. Copies that would take
    // the tree beyond kMaxNodes are not made.
    void Start(uint32_t& randomState);
    std::unique_ptr<N_Animation> Clone(int counter, bool keepCopyCount, bool rename);
    // The latest key time in the subtree, stored as each node's length.
    float GetDuration();
    void Update(float t, float x, float y, float alpha, float scale, float rotation);
    void Draw(float t, float x, float y, float alpha, float scale, float rotation);
    // Starts the sound keys in (previous, t] of sound nodes, here and below.
    void PlaySoundKeys(float previous, float t);
    void StopSounds(bool recursive);
    float EvaluateTrack(int track, float t) const;
    // Bytes 0..3 as the colour track gives them; byte 3 is not the alpha yet.
    uint32_t EvaluateColour(float t) const;
    // Bytes 2, 1, 0 times alpha (held at 255) as bytes 0, 1, 2, and an
    // opaque byte 3: how colour mode 0 weighs a colour.
    static uint32_t MultiplyColour(uint32_t colour, float alpha);

    // Scene state.
    Matrix3f transform;
    std::vector<EngineSound*> sounds;
    int textIndex = -1;
    std::string textKey;
    float frameValue = 0.0f;
    std::vector<std::unique_ptr<PlayTrack>> playTracks;
    int currentPlayTrack = -1;
    int rootFlag = 0;
    std::array<std::vector<std::unique_ptr<N_Key>>, kTrackCount> tracks;
    bool started = false;

    // Record fields.
    int32_t counter = 0;
    int32_t frameCount = 1;
    int32_t hAlign = 0;
    int32_t vAlign = 0;
    int32_t kind = kKindDrawn;
    int32_t copyCount = 0;
    float length = 0.0f;
    uint8_t colourMode = 1;
    uint8_t visible = 1;
    std::string name;
    uint8_t clip = 0;
    int32_t wrap = 1;
    float lineFactor = 1.0f;
    uint8_t tag17 = 0;
    uint8_t loop = 0;

    // Media.
    CBaseSprite* sprite = nullptr;
    std::unique_ptr<C_MaskDesc> mask;
    CGraphFont* font = nullptr;
    std::string folder;
    std::string imageName;
    std::string fontName;

    // Results of the last evaluation.
    std::array<FloatPoint, 4> quad{};
    FloatPoint centre;
    float alpha = 0.0f;
    uint32_t colour = 0;
    float rotation = 0.0f;
    float scale = 0.0f;
    float incomingScale = 0.0f;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    int frameTime = 0;
    float lastTime = -1.0f;

    std::vector<std::unique_ptr<N_Animation>> children;
    std::vector<std::unique_ptr<N_Animation>> copies;
    N_Animation* parent = nullptr;

private:
    struct LoadChain;

    bool LoadTopLevel(const std::string& path, LoadChain& chain);
    void Start(uint32_t& randomState, int32_t& nodesLeft);
    int32_t NodeCount() const;
    bool ReadRecords(AnimFileReader& file, const std::string& path, LoadChain& chain);
    bool ReadRecord(AnimFileReader& file, int32_t tag, int32_t length, LoadChain& chain);
    bool ReadKeysAndChildren(AnimFileReader& file, const std::string& path, LoadChain& chain);
    bool ReadKeyList(AnimFileReader& file, int list, const std::string& path);
    void ReadPlayTracks(const std::string& path);
    // False when an included animation was refused or damaged.
    bool LoadImage(LoadChain& chain);
    void LoadFont();
    // A copy shows the source's picture, hit mask and font: the same files,
    // taken from the source instead of looked up and read once per copy. An
    // included animation is not read again either: the copy takes the
    // source's nodes.
    void ShareMedia(const N_Animation& source);
    void ReleaseContent();
    void Reset();
    void DrawImage(const BlendState& state);
    void DrawText(const BlendState& state);
};
