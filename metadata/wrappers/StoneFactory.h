#pragma once

#include "metadata/wrappers/Buildings.h"

namespace Game::Metadata {

// The record the improved stone pit reads: its building fields; the lift's
// offset is read from the record itself.
using StoneFactory = FactoriesFieldHolder<MetadataNative::StoneFactory>;

// The record the plain stone pit reads: its building fields; the rock's
// offset is read from the record itself.
using ImprovedStoneFactory = FactoriesFieldHolder<MetadataNative::ImprovedStoneFactory>;

} // namespace Game::Metadata
