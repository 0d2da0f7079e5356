#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

class LeavesShadow : public Wrapper<MetadataNative::LeavesShadow> {
public:
    using Wrapper::Wrapper;

    // A copy of the record's Path.
    String GetPath() const { return record->Path; }
};

} // namespace Game::Metadata
