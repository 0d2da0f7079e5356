#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

// The plague scenario's settings; the scenario reads its rules through it.
class Plague : public Wrapper<MetadataNative::Plague> {
public:
    using Wrapper::Wrapper;

private:
    Handle m_plagueRules;
};

} // namespace Game::Metadata
