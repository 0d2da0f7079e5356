#pragma once

#include <cstdint>

class XmlBinWriter;

namespace Game {

class EditorsXmlReader;

// Base of every descriptor record: object kinds, placed objects, text labels
// and levels. The registry owns them; game code borrows pointers.
class Editor {
public:
    Editor() = default;
    Editor(const Editor&) = default;
    Editor& operator=(const Editor&) = default;
    virtual ~Editor() = default;

    // The class's type id, as the descriptor files store it.
    virtual int32_t GetType() const = 0;
    // Called on the descriptor's own element, with the reader's scope set to
    // it; the attribute accessors' errors pass through.
    virtual void Read(EditorsXmlReader& reader) = 0;
    // The attributes and children of the element the caller has started.
    virtual void Write(XmlBinWriter& writer) const = 0;

    // Position of the descriptor's file in the registry's loaded-file list.
    int32_t FileIndex = 0;
};

// The creator registered for a type id; null when nothing was made.
using EditorCreator = Editor* (*)();

} // namespace Game
