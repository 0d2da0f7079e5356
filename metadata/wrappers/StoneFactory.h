#pragma once

#include "metadata/wrappers/Buildings.h"

namespace Game::Metadata {

// The record the improved stone pit reads: its building fields; the lift's
// offset is read from the record itself.
class StoneFactory : public Wrapper<MetadataNative::StoneFactory> {
public:
    using Wrapper::Wrapper;

    // Made on the first call; every call hands out the same wrapper.
    HandleOf<FactoriesField> GetFactoriesField();

private:
    Handle m_factoriesField;
};

// The record the plain stone pit reads: its building fields; the rock's
// offset is read from the record itself.
class ImprovedStoneFactory : public Wrapper<MetadataNative::ImprovedStoneFactory> {
public:
    using Wrapper::Wrapper;

    // Made on the first call; every call hands out the same wrapper.
    HandleOf<FactoriesField> GetFactoriesField();

private:
    Handle m_factoriesField;
};

} // namespace Game::Metadata
