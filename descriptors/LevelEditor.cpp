/*
 * Loads and saves the placed objects of a level as a sequence of `editor` elements. For each one
 * the header picks the class to create and the kind to link, then the new descriptor reads the
 * same element itself. Writing repeats the list in order, with the kind's name and the type id
 * ahead of the object's own data.
 */
#include "descriptors/LevelEditor.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/EditorsXmlReader.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/GetOrCreate.h"
#include "descriptors/ObjectEditor.h"
#include "framework/data/XmlBinWriter.h"

#include <memory>

namespace Game {

LevelEditor::~LevelEditor()
{
    for (GameObjectEditor* object : Objects) {
        delete object;
    }
}

LevelEditor* LevelEditor::GetOrCreate(const String& name)
{
    return ::Game::GetOrCreate<LevelEditor>(name);
}

void LevelEditor::Read(EditorsXmlReader& reader)
{
    while (reader.Read()) {
        if (reader.IsStartOf(EditorsXmlReader::kEditor)) {
            ReadChild(reader);
        }
    }
}

// A child that makes no descriptor is passed over, and the `editor` elements
// inside it are children of their own. One that is no placed object is read
// and dropped.
void LevelEditor::ReadChild(EditorsXmlReader& reader)
{
    const EditorHeader header = EditorHeader::Read(reader);
    std::unique_ptr<Editor> child(gEditorsManager->CreateEditor(header.type));
    if (!child) {
        return;
    }
    auto* placed = dynamic_cast<GameObjectEditor*>(child.get());
    if (placed && !header.name.IsEmpty()) {
        // The kind must already be registered, or the link stays null and Write leaves out the
        // name and the attributes that depend on the kind.
        placed->TypeDescriptor = dynamic_cast<ObjectEditor*>(gEditorsManager->Find(header.name));
    }
    // The scope keeps the child's read loop from running into its siblings.
    reader.ReadElement([&] { child->Read(reader); });
    if (placed) {
        Objects.Add(placed);
        // The list owns the object from here on; without the release it would be deleted twice.
        child.release();
    }
}

void LevelEditor::Write(XmlBinWriter& writer) const
{
    for (const GameObjectEditor* object : Objects) {
        if (!object) {
            continue;
        }
        writer.StartElement("Editor");
        if (object->TypeDescriptor) {
            writer.WriteAttribute("Name", WString(object->TypeDescriptor->Name));
        }
        writer.WriteInt("Type", object->GetType());
        object->Write(writer);
        writer.EndElement();
    }
}

} // namespace Game
