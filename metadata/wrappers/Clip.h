#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

// An animation record: its path, delay and the offset its look is drawn at.
class Animation : public Wrapper<MetadataNative::Animation> {
public:
    using Wrapper::Wrapper;
};

// An animation record with its key frames.
class Clip : public Wrapper<MetadataNative::Clip> {
public:
    using Wrapper::Wrapper;

    // Made on the first call; every call hands out the same wrapper.
    HandleOf<Animation> GetAnimation();

private:
    Handle m_animation;
};

// How a flat look is seen turned in space: its place, its angles in degrees
// and the viewer's distance.
using View3D = Wrapper<MetadataNative::View3D>;

} // namespace Game::Metadata
