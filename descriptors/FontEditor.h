#pragma once

#include "descriptors/GameObjectEditor.h"

namespace Game {

// The placement of a text object, which takes it by its font name.
class FontEditor : public GameObjectEditor {
public:
    FontEditor() { FileIndex = 1; }

    int32_t GetType() const override { return 4; }

    static Editor* Create() { return new FontEditor(); }
    static FontEditor* GetOrCreate(const String& name);
};

} // namespace Game
