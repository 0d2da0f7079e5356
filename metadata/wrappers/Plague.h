#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

using PlagueRules = Wrapper<MetadataNative::PlagueRules>;

// The plague scenario's settings; the scenario reads its rules through it.
class Plague : public Wrapper<MetadataNative::Plague> {
public:
    using Wrapper::Wrapper;

    HandleOf<PlagueRules> GetPlagueRules();

private:
    Handle m_plagueRules;
};

} // namespace Game::Metadata
