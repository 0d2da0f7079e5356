#pragma once

#include "metadata/wrappers/Buildings.h"

namespace Game::Metadata {

// The main building's record: where its upgrade sign sits and its looks (its
// flag clip goes unread).
using Base = FactoriesFieldHolder<MetadataNative::Base>;

} // namespace Game::Metadata
