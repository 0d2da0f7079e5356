/*
 * Creates descriptors by type id, fills them from descriptor files and keeps them by name. The
 * constructor registers the creators first, because loading depends on them: LoadEditorsFile walks
 * a file, ReadTopLevel makes and reads each descriptor, and AddEditor stores it. A unique_ptr owns
 * the descriptor until it is in Editors; from then on RemoveEditor or the destructor frees it.
 * Pointers returned by Find and AddEditor are therefore borrowed and end with the entry.
 */
#include "descriptors/EditorsManager.h"

#include "descriptors/EditorsXmlReader.h"
#include "descriptors/FontEditor.h"
#include "descriptors/KindEditor.h"
#include "descriptors/LevelEditor.h"
#include "engine/files/UnreadableFile.h"
#include "engine/files/cFileManager.h"
#include "framework/core/Locale.h"
#include "framework/core/ProgramError.h"

#include <string>

namespace Game {

EditorsManager* gEditorsManager = nullptr;

namespace {

// A level takes its name from the two characters before ".bin" when both
// are digits: "...\level_07.bin" holds "Levels\level_07".
String LevelName(const String& path, const String& name)
{
    const int32_t n = path.Length();
    // For "level_07.bin", 12 characters long, positions 6 and 7 hold the digits and the result
    // ends in "07". The length test keeps both indexes valid; the last four characters themselves
    // are not compared with ".bin".
    if (n >= 6 && Locale::IsDigit(path[n - 6]) && Locale::IsDigit(path[n - 5])) {
        return String("Levels\\level_") + path.Substring(n - 6, 2);
    }
    return name;
}

} // namespace

EditorsManager::EditorsManager()
{
    Register(4, &FontEditor::Create);
    Register(1, &LevelEditor::Create);
    Register(2, &ObjectEditor::Create);
    Register(3, &GameObjectEditor::Create);
    RegisterAll();
}

EditorsManager::~EditorsManager()
{
    for (auto& entry : Editors) {
        delete entry.value;
    }
}

// Each kind's id comes from a prototype, so the map and GetType agree.
void EditorsManager::RegisterAll()
{
    for (const KindRow& row : KindRows()) {
        // Made only to ask for its id and freed at the end of each turn. The creator must not
        // return null here, as the result is used unchecked.
        const std::unique_ptr<Editor> prototype(row.create());
        Register(prototype->GetType(), row.create);
    }
}

void EditorsManager::Register(int32_t type, EditorCreator create)
{
    Creators.Insert(type, create);
}

int32_t EditorsManager::LoadEditorsFile(const String& path)
{
    if (path.IsEmpty()) {
        return -1;
    }
    const int32_t loaded = FindLoadedFile(path);
    if (loaded >= 0) {
        return loaded;
    }
    // Listed before anything is read, so a file that is missing or fails still counts as loaded,
    // and asking for it again returns its position without another try.
    LoadedFiles.Add(path);
    const int32_t index = LoadedFiles.Count() - 1;
    // A missing file adds nothing in silence; one there that reads as nothing
    // is named.
    if (LogUnreadableFile("Descriptor file", path.Chars()) || !FileExists(path.Chars())) {
        return index;
    }
    EditorsXmlReader reader(path);
    try {
        // Descriptors are registered one by one as they are read, so those before an error stay in
        // the registry.
        while (reader.Read()) {
            if (reader.IsStartOf(EditorsXmlReader::kEditor)) {
                ReadTopLevel(reader, path, index);
            }
        }
    } catch (const ProgramError& error) {
        // The same error, saying where.
        throw ProgramError(
            (std::string("descriptor file ") + path.Chars() + ": " + error.what()).c_str());
    }
    return index;
}

// An element without a name or a descriptor is passed over; the `editor`
// elements inside it then stand at the top level.
void EditorsManager::ReadTopLevel(EditorsXmlReader& reader, const String& path, int32_t index)
{
    const EditorHeader header = EditorHeader::Read(reader);
    if (header.name.IsEmpty()) {
        return;
    }
    std::unique_ptr<Editor> editor(CreateEditor(header.type));
    if (!editor) {
        return;
    }
    // Only levels take a name from the path; other descriptors keep the one in their header.
    const String name =
        dynamic_cast<LevelEditor*>(editor.get()) ? LevelName(path, header.name) : header.name;
    // If reading throws, the unique_ptr frees the half-read descriptor and nothing has been
    // registered.
    reader.ReadElement([&] { editor->Read(reader); });
    editor->FileIndex = index;
    AddEditor(name, std::move(editor));
}

Editor* EditorsManager::AddEditor(const String& name, std::unique_ptr<Editor> editor)
{
    if (Find(name)) {
        throw ProgramError(
            (std::string("descriptor name registered twice: ") + name.Chars()).c_str());
    }
    if (auto* kind = dynamic_cast<ObjectEditor*>(editor.get())) {
        kind->Name = name;
    }
    Editor* added = editor.get();
    Editors.Insert(name, added);
    // Ownership is given up only after the insert, so a failing insert doesn't leak the
    // descriptor.
    editor.release();
    return added;
}

void EditorsManager::RemoveEditor(const String& name)
{
    const int32_t at = Editors.IndexOfKey(name);
    if (at < 0) {
        return;
    }
    // The pointer is copied out before the entry goes, and deleted last, so the map never holds a
    // freed descriptor.
    Editor* removed = Editors.EntryAt(at).value;
    Editors.RemoveAt(at);
    delete removed;
}

int32_t EditorsManager::FindLoadedFile(const String& path) const
{
    for (int32_t i = 0; i < LoadedFiles.Count(); ++i) {
        // Two spellings of one path count as different files; the second would be read too, and
        // its first repeated name would throw in AddEditor.
        if (LoadedFiles.At(i) == path) {
            return i;
        }
    }
    return -1;
}

Editor* EditorsManager::Find(const String& name) const
{
    // Starts as null, which is the answer when the name isn't found.
    Editor* editor = nullptr;
    Editors.Find(name, editor);
    return editor;
}

Editor* EditorsManager::CreateEditor(int32_t type) const
{
    const int32_t at = Creators.Find(type);
    // Find gives a lower bound, not a match: with ids 1, 2 and 4, asking for 3 lands on the entry
    // of 4. The range tests come first, since -1 and the count are possible results and not valid
    // positions.
    if (at < 0 || at >= Creators.Count() || Creators.EntryAt(at).key != type) {
        return nullptr;
    }
    // Calls the stored creator; the caller owns what it returns.
    return Creators.EntryAt(at).value();
}

} // namespace Game
