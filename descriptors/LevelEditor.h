#pragma once

#include "descriptors/Editor.h"
#include "framework/core/Array.h"
#include "framework/core/String.h"

#include <cstdint>

namespace Game {

class GameObjectEditor;

// The placed objects of one level or of the chapter map, in file order. It
// owns them; they are not registered by name.
class LevelEditor : public Editor {
public:
    LevelEditor() = default;
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;
    ~LevelEditor() override;

    int32_t GetType() const override { return 1; }
    void Read(EditorsXmlReader& reader) override;
    void Write(XmlBinWriter& writer) const override;

    static Editor* Create() { return new LevelEditor(); }
    static LevelEditor* GetOrCreate(const String& name);

    List<GameObjectEditor> Objects;

private:
    void ReadChild(EditorsXmlReader& reader);
};

} // namespace Game
