#pragma once

#include "metadata/wrappers/Buildings.h"
#include "metadata/wrappers/Clip.h"

namespace Game::Metadata {

// The farm: its building fields and the offsets of its three work looks.
class Farm : public Wrapper<MetadataNative::Farm> {
public:
    using Wrapper::Wrapper;

    // Each made on the first call; every call hands out the same wrapper.
    HandleOf<FactoriesField> GetFactoriesField();
    HandleOf<Clip> GetWorkClip();
    HandleOf<Clip> GetWorkPauseClip();
    HandleOf<Clip> GetIdleClip();

private:
    Handle m_factoriesField;
    Handle m_workClip;
    Handle m_workPauseClip;
    Handle m_idleClip;
};

// The windmill: its building fields and how its cross is seen.
class ImprovedFarm : public Wrapper<MetadataNative::ImprovedFarm> {
public:
    using Wrapper::Wrapper;

    // Each made on the first call; every call hands out the same wrapper.
    HandleOf<FactoriesField> GetFactoriesField();
    HandleOf<View3D> GetCross();

private:
    Handle m_factoriesField;
    Handle m_cross;
};

} // namespace Game::Metadata
