// editors-list FILE...: a fresh descriptor registry loads the files in order
// and prints what it holds.
#include "tools/datatool/EditorsList.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "descriptors/EditorsManager.h"
#include "descriptors/FontEditor.h"
#include "descriptors/KindEditor.h"
#include "descriptors/LevelEditor.h"
#include "framework/core/ProgramError.h"
#include "framework/data/Convert.h"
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
std::string Text(bool value)
{
    return value ? "1" : "0";
}
std::string Text(const Color& color)
{
    return Text(int32_t(color.r)) + "," + Text(int32_t(color.g)) + "," + Text(int32_t(color.b)) +
           "," + Text(int32_t(color.a));
}
std::string Text(const Game::ObjectEditor* kind)
{
    return kind ? Text(kind->Name) : "-";
}
std::string Text(const Game::DescriptorPoint& point)
{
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
    explicit Fields(std::ostream& out) : m_out(out) {}
    template <class T> Fields& operator()(const char* name, const T& value)
    {
        m_out << '\t' << name << '=' << Text(value);
        return *this;
    }
    Fields& Raw(const char* name, const std::string& text)
    {
        m_out << '\t' << name << '=' << text;
        return *this;
    }

private:
    std::ostream& m_out;
};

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
    std::string text;
    for (const Array<IntPoint>& list : kind.UsedPoints) {
        text.append("[").append(Items(list)).append("]");
    }
    return text;
}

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
    const char* className = Game::EditorClassName(editor.GetType());
    out << (className ? className : "?");
    Fields fields(out);
    fields("FileIndex", editor.FileIndex);
    if (const auto* kind = dynamic_cast<const Game::ObjectEditor*>(&editor)) {
        PrintKind(fields, *kind);
    } else if (const auto* placed = dynamic_cast<const Game::GameObjectEditor*>(&editor)) {
        PrintPlaced(fields, *placed);
    } else if (const auto* level = dynamic_cast<const Game::LevelEditor*>(&editor)) {
        fields("Objects", level->Objects.Count());
    }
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

RegistryScope::RegistryScope()
    : m_registry(std::make_unique<Game::EditorsManager>()), m_previous(Game::gEditorsManager)
{
    Game::gEditorsManager = m_registry.get();
}

RegistryScope::~RegistryScope()
{
    Game::gEditorsManager = m_previous;
}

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

void PrintEditors(const Game::EditorsManager& registry, std::ostream& out)
{
    for (const auto& entry : registry.Editors) {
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
    for (const std::string& file : context.args) {
        // An absolute path goes to the engine's file search unchanged.
        const std::string path = std::filesystem::absolute(file).string();
        if (!std::filesystem::is_regular_file(path)) {
            context.err << "editors-list: cannot read " << file << '\n';
            return 1;
        }
        if (!registry.Load(path, context.err, "editors-list")) {
            return 1;
        }
    }
    PrintEditors(registry.Get(), context.out);
    return 0;
}

} // namespace datatool
