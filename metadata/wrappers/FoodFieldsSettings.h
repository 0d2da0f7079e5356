#pragma once

#include "metadata/wrappers/Wrapper.h"

#include <cstdint>

namespace Game::Metadata {

// One food field variant's settings: the rubbish that lies on the place until
// the field is built.
class FoodFieldsSettings : public Wrapper<MetadataNative::FoodFieldsSettings> {
public:
    using Wrapper::Wrapper;

    // Item i of the Trash list; i outside the list is a ProgramError.
    HandleOf<::Game::Animation> GetTrash(int32_t i);
    int32_t TrashCount() const { return record->Trash.Count(); }

private:
    WrapperList<::Game::Animation> m_trash;
};

} // namespace Game::Metadata
