#pragma once

#include "metadata/wrappers/Buildings.h"
#include "metadata/wrappers/Clip.h"

namespace Game::Metadata {

// A lumber mill, plain or improved: its building fields and where its work
// and idle looks are drawn.
class Sawmill : public Wrapper<MetadataNative::Sawmill> {
public:
    using Wrapper::Wrapper;

    // Each made on the first call; every call hands out the same wrapper.
    HandleOf<FactoriesField> GetFactoriesField();
    HandleOf<Clip> GetWorkClip();
    HandleOf<Clip> GetIdleClip();

private:
    Handle m_factoriesField;
    Handle m_workClip;
    Handle m_idleClip;
};

} // namespace Game::Metadata
