/*
 * Creates, empties and resets a node. ReleaseContent gives back what loading and playing brought
 * in, while Reset only puts plain fields back to their defaults, so a reload needs both, release
 * first. The destructor needs the release alone.
 */
#include "framework/anim/N_Animation.h"

#include "engine/fonts/Fonts.h"
#include "engine/graphics/Sprites.h"

N_Animation::N_Animation(int rootFlag) : rootFlag(rootFlag)
{
    Reset();
}

N_Animation::~N_Animation()
{
    ReleaseContent();
}

void N_Animation::ReleaseContent()
{
    // Not recursive: destroying the children and copies below stops their own sounds through their
    // destructors.
    StopSounds(false);
    grReleaseSprite(sprite);
    sprite = nullptr;
    grReleaseFont(font);
    font = nullptr;
    mask.reset();
    name.clear();
    textKey.clear();
    folder.clear();
    imageName.clear();
    fontName.clear();
    for (auto& track : tracks) {
        track.clear();
    }
    playTracks.clear();
    children.clear();
    copies.clear();
}

void N_Animation::Reset()
{
    // The root flag and the parent belong to the tree, not to the file.
    const int keepRootFlag = rootFlag;
    N_Animation* keepParent = parent;
    transform = Matrix3f::Identity();
    textIndex = -1;
    frameValue = 0.0f;
    currentPlayTrack = -1;
    started = false;
    counter = 0;
    frameCount = 1;
    hAlign = 0;
    vAlign = 0;
    kind = kKindDrawn;
    copyCount = 0;
    length = 0.0f;
    colourMode = 1;
    visible = 1;
    clip = 0;
    wrap = 1;
    lineFactor = 1.0f;
    tag17 = 0;
    loop = 0;
    quad = {};
    centre = {};
    alpha = 0.0f;
    colour = 0;
    rotation = 0.0f;
    scale = 0.0f;
    incomingScale = 0.0f;
    boxWidth = 0.0f;
    boxHeight = 0.0f;
    frameTime = 0;
    // A negative time differs from a first Update at 0, which would otherwise count as already
    // evaluated and be skipped.
    lastTime = -1.0f;
    rootFlag = keepRootFlag;
    parent = keepParent;
}
