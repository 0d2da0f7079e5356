#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

class ParticlesItem : public Wrapper<MetadataNative::ParticlesItem> {
public:
    using Wrapper::Wrapper;

    // Copies of the record's texts.
    String GetName() const { return record->Name; }
    String GetPath() const { return record->Path; }
};

} // namespace Game::Metadata
