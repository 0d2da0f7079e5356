// editors-list FILE...: a fresh descriptor registry loads the files in order
// and prints what they hold. As in the game, whose levels load after its
// start-up has made the object catalogue, the catalogue is made before the
// first file that begins with a level, so that its placements find the kinds
// the catalogue makes; those kinds are not printed.
#include "tools/datatool/EditorsList.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "descriptors/EditorsManager.h"
#include "descriptors/EditorsXmlReader.h"
#include "descriptors/FontEditor.h"
#include "descriptors/KindEditor.h"
#include "descriptors/LevelEditor.h"
#include "framework/core/ProgramError.h"
#include "framework/data/Convert.h"
#include "framework/data/DirectoryInfo.h"
#include "gamedata/ObjectCatalogue.h"
#include "tools/datatool/DataTool.h"

namespace datatool {
namespace {

std::string Text(const WString& text)
{
    return Utf8(text);
}
std::string Text(const String& text)
{
    return text.Chars();
}
std::string Text(int32_t value)
{
    return std::to_string(value);
}
std::string Text(float value)
{
    return Text(Convert::FloatToString(value));
}
// A pointer with no overload of its own would convert to bool and come out here as 1 or 0, so each
// new pointer type needs its own Text overload.
std::string Text(bool value)
{
    return value ? "1" : "0";
}
std::string Text(const Color& color)
{
    // The channels are cast so that they print as decimal numbers, for example 255,0,0,255 for
    // opaque red.
    return Text(int32_t(color.r)) + "," + Text(int32_t(color.g)) + "," + Text(int32_t(color.b)) +
           "," + Text(int32_t(color.a));
}
// A reference to a kind is written as the kind's name, and a null one as "-".
std::string Text(const Game::ObjectEditor* kind)
{
    return kind ? Text(kind->Name) : "-";
}
std::string Text(const Game::DescriptorPoint& point)
{
    // Semicolons hold one point together, because Items puts blanks between points.
    return Text(point.X) + ";" + Text(point.Y) + ";" + Text(point.Orientation) + ";" +
           Text(point.Flag);
}
std::string Text(const IntPoint& point)
{
    return Text(point.x) + ";" + Text(point.y);
}
// Items separated by blanks.
template <class List> std::string Items(const List& list)
{
    // Text for built-in types and for types outside this namespace is found only among the
    // overloads declared above, so a new overload must stand before this template and before
    // Fields.
    std::string text;
    for (const auto& item : list) {
        text += text.empty() ? "" : " ";
        text += Text(item);
    }
    return text;
}

// Member=value fields of one line.
class Fields {
public:
    // Copies of Fields share the one stream, so passing it by value still continues the same line.
    // Each field writes its own leading tab, which leaves no tab at the end of the line.
    explicit Fields(std::ostream& out) : m_out(out) {}
    template <class T> Fields& operator()(const char* name, const T& value)
    {
        m_out << '\t' << name << '=' << Text(value);
        return *this;
    }
    // For text the caller has already joined, such as lists and flags; it is written as it stands,
    // without a Text overload.
    Fields& Raw(const char* name, const std::string& text)
    {
        m_out << '\t' << name << '=' << text;
        return *this;
    }

private:
    std::ostream& m_out;
};

// Joins the names of the set flags with commas in index order; a kind with no flag set gives an
// empty string, so its field reads "Flags=".
std::string SetFlags(const Game::ObjectEditor& kind)
{
    std::string names;
    for (int32_t flag = 0; flag < Game::ObjectEditor::kFlagCount; ++flag) {
        if (kind.Flag(flag)) {
            names += names.empty() ? "" : ",";
            names += Game::ObjectEditor::Flags()[flag].name;
        }
    }
    return names;
}

// Each list in brackets.
std::string UsedPoints(const Game::ObjectEditor& kind)
{
    // An empty list still writes its brackets, which keeps the position of the later lists: the
    // points (1, 2) and (3, 4) followed by an empty list give "[1;2 3;4][]".
    std::string text;
    for (const Array<IntPoint>& list : kind.UsedPoints) {
        text.append("[").append(Items(list)).append("]");
    }
    return text;
}

// Names and order here are the output format, so moving or renaming a field changes every kind's
// line.
void PrintKind(Fields fields, const Game::ObjectEditor& e)
{
    fields("Name", e.Name)("ImagePath", e.ImagePath)("Category", e.Category)("TouchX", e.TouchX)(
        "TouchY", e.TouchY)("TouchWidth", e.TouchWidth)("TouchHeight", e.TouchHeight)(
        "Variant", e.Variant)("PlacementVariant", e.PlacementVariant)
        .Raw("Flags", SetFlags(e))
        .Raw("UsedPoints", UsedPoints(e))
        .Raw("WorkerPoints", Items(e.WorkerPoints))
        .Raw("EnterPoints", Items(e.EnterPoints))("Spare1", e.Spare1)("Spare2", e.Spare2)(
            "Depth", e.Depth)("HotSpotX", e.HotSpotX)("HotSpotY", e.HotSpotY)(
            "SelectionX", e.SelectionX)("SelectionY", e.SelectionY)(
            "SelectionOverlap", e.SelectionOverlap)("Lock", e.Lock)("SelectionSize",
                                                                    e.SelectionSize);
}

// Raw is used for Treasures because it is a list; the other members go through the Text overload
// for their type.
void PrintPlaced(Fields fields, const Game::GameObjectEditor& e)
{
    fields("TypeDescriptor", e.TypeDescriptor)("X", e.X)("Y", e.Y)("Rotation", e.Rotation)(
        "Size", e.Size)("Delay", e.Delay)("Flip", e.Flip)("Hidden", e.Hidden)("Snow", e.Snow)(
        "Stone", e.Stone)("Moss", e.Moss)("Order", e.Order)("Range", e.Range)("Tag", e.Tag)(
        "Visible", e.Visible)("Building", e.Building)
        .Raw("Treasures", Items(e.Treasures))("TintColor", e.TintColor)("Alpha", e.Alpha)(
            "RefreshTime", e.RefreshTime)("DeltaRefreshTime",
                                          e.DeltaRefreshTime)("Broken", e.Broken)("Decor", e.Decor)(
            "ResourcesBuy", e.ResourcesBuy)("ResourcesBuyType", e.ResourcesBuyType)(
            "ResourcesSale", e.ResourcesSale)("ResourcesSaleType", e.ResourcesSaleType)(
            "Layer", e.Layer)("OrientationReal", e.OrientationReal)("Burning", e.Burning)(
            "Radius", e.Radius)("SrcPath", e.SrcPath)("TimerBurning", e.TimerBurning);
}

// Class and members, without the line's start and end.
void PrintMembers(std::ostream& out, const Game::Editor& editor)
{
    // The class name can be null, and a null character pointer must not be streamed, hence the
    // "?".
    const char* className = Game::EditorClassName(editor.GetType());
    out << (className ? className : "?");
    Fields fields(out);
    fields("FileIndex", editor.FileIndex);
    if (const auto* kind = dynamic_cast<const Game::ObjectEditor*>(&editor)) {
        PrintKind(fields, *kind);
    } else if (const auto* placed = dynamic_cast<const Game::GameObjectEditor*>(&editor)) {
        PrintPlaced(fields, *placed);
    } else if (const auto* level = dynamic_cast<const Game::LevelEditor*>(&editor)) {
        // Only the number of objects goes on the level's own line; PrintEditors writes the objects
        // themselves below it. An editor of none of these three classes ends after FileIndex.
        fields("Objects", level->Objects.Count());
    }
}

// Whether the file's first named descriptor is a level; a file that cannot
// be read is left to the loading to report.
bool BeginsWithLevel(const Game::EditorsManager& registry, const std::string& path)
{
    // Walks the file to the first descriptor that has a name, makes an empty editor of its type
    // just to test the class, and lets the unique_ptr delete it. Later descriptors are not looked
    // at.
    try {
        Game::EditorsXmlReader reader{String(path.c_str())};
        while (reader.Read()) {
            if (!reader.IsStartOf(Game::EditorsXmlReader::kEditor)) {
                continue;
            }
            const Game::EditorHeader header = Game::EditorHeader::Read(reader);
            if (header.name.IsEmpty()) {
                continue;
            }
            const std::unique_ptr<Game::Editor> made(registry.CreateEditor(header.type));
            return dynamic_cast<Game::LevelEditor*>(made.get()) != nullptr;
        }
    } catch (const ProgramError&) {
    }
    // Also the result for a file without a named descriptor.
    return false;
}

// The directory index of the game's data folder that holds the file: the
// nearest folder above it with one.
std::filesystem::path DirectoryIndexAbove(const std::filesystem::path& file)
{
    // Climbs one folder at a time: for /g/data/levels/a.xml it tries /g/data/levels, /g/data, /g
    // and then /. The parent of a root is the root itself, so without the break below the loop
    // would never end.
    for (std::filesystem::path folder = file.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::is_regular_file(folder / "directories.xml")) {
            return folder / "directories.xml";
        }
        if (folder == folder.root_path()) {
            break;
        }
    }
    // BuildCatalogue takes the empty path as no index and adds no particle rows.
    return {};
}

void PrintLevelObjects(std::ostream& out, const Game::LevelEditor& level)
{
    for (const Game::GameObjectEditor* object : level.Objects) {
        out << '\t';
        PrintMembers(out, *object);
        out << '\n';
    }
}

} // namespace

// The global pointer is saved before the body replaces it, so nested scopes must end in the
// reverse order of their start.
RegistryScope::RegistryScope()
    : m_registry(std::make_unique<Game::EditorsManager>()), m_previous(Game::gEditorsManager)
{
    Game::gEditorsManager = m_registry.get();
}

RegistryScope::~RegistryScope()
{
    // Runs before the members are destroyed, so the global pointer no longer refers to this
    // registry when the registry is deleted.
    Game::gEditorsManager = m_previous;
}

// Only ProgramError becomes a message and false; other exceptions pass through to the caller.
bool RegistryScope::Load(const std::string& path, std::ostream& err, const char* command)
{
    try {
        m_registry->LoadEditorsFile(String(path.c_str()));
    } catch (const ProgramError& error) {
        err << command << ": " << error.what() << '\n';
        return false;
    }
    return true;
}

std::set<std::string> RegistryScope::BuildCatalogue(const std::filesystem::path& index)
{
    // BuildObjectCatalogue is not asked what it added, so the names are found by comparing the
    // registry before and after. Names present beforehand are not reported as added.
    std::set<std::string> before;
    for (const auto& entry : m_registry->Editors) {
        before.insert(entry.key.Chars());
    }
    Array<String> pyroFiles;
    if (!index.empty()) {
        Game::CollectFilesByExtension(DirectoryInfo::Read(index.string().c_str()), String(".pyro"),
                                      pyroFiles);
    }
    // No registry is passed in, while the names are read from m_registry, so this has to run while
    // the scope's registry is the game's one.
    Game::BuildObjectCatalogue(pyroFiles, Game::MakeCategoryTexts());
    std::set<std::string> added;
    for (const auto& entry : m_registry->Editors) {
        if (before.count(entry.key.Chars()) == 0) {
            added.insert(entry.key.Chars());
        }
    }
    return added;
}

void PrintEditors(const Game::EditorsManager& registry, std::ostream& out,
                  const std::set<std::string>& leftOut)
{
    for (const auto& entry : registry.Editors) {
        // Descriptors are left out by name alone, whichever file they came from; a level left out
        // takes its object lines with it.
        if (leftOut.count(entry.key.Chars()) > 0) {
            continue;
        }
        out << entry.key.Chars() << '\t';
        PrintMembers(out, *entry.value);
        out << '\n';
        if (const auto* level = dynamic_cast<const Game::LevelEditor*>(entry.value)) {
            PrintLevelObjects(out, *level);
        }
    }
}

int RunEditorsList(const CommandContext& context)
{
    RegistryScope registry;
    // Unset means the catalogue has not been made, which differs from one that added no names;
    // this keeps it from being built twice.
    std::optional<std::set<std::string>> catalogue;
    for (const std::string& file : context.args) {
        // An absolute path goes to the engine's file search unchanged.
        const std::filesystem::path path = std::filesystem::absolute(file);
        if (!std::filesystem::is_regular_file(path)) {
            context.err << "editors-list: cannot read " << file << '\n';
            return 1;
        }
        // Has to come before the load, since the level's placements look up their kinds while it
        // is read. Once the catalogue exists, later files are no longer probed.
        if (!catalogue && BeginsWithLevel(registry.Get(), path.string())) {
            catalogue = registry.BuildCatalogue(DirectoryIndexAbove(path));
        }
        if (!registry.Load(path.string(), context.err, "editors-list")) {
            return 1;
        }
    }
    // Printing waits until all files have loaded, so a failure leaves standard output empty. If no
    // file began with a level, nothing is left out.
    PrintEditors(registry.Get(), context.out, catalogue.value_or(std::set<std::string>()));
    return 0;
}

} // namespace datatool
