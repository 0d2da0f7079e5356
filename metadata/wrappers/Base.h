#pragma once

#include "metadata/wrappers/Buildings.h"

namespace Game::Metadata {

// The main building's record: where its upgrade sign sits and its looks (its
// flag clip goes unread).
class Base : public Wrapper<MetadataNative::Base> {
public:
    using Wrapper::Wrapper;

    // Made on the first call; every call hands out the same wrapper.
    HandleOf<FactoriesField> GetFactoriesField();

private:
    Handle m_factoriesField;
};

} // namespace Game::Metadata
