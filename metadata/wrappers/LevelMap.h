#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game {
class Spline;
} // namespace Game

namespace Game::Metadata {

// The level's walk-grid settings: its splines, made on first access and kept
// in step with their records; all made anew when the list's revision moves.
class LevelMap : public Wrapper<MetadataNative::LevelMap> {
public:
    using Wrapper::Wrapper;

    // Spline i of the list; i outside it is a ProgramError.
    HandleOf<::Game::Spline> GetSpline(int32_t i);
    int32_t GetSplineCount() const { return record->Splines.Count(); }

private:
    WrapperList<::Game::Spline> m_splines;
};

} // namespace Game::Metadata
