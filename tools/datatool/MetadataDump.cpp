// metadata-dump FILE [LEVELFILE...]: FILE read into a fresh settings root as
// at start-up, then each level file into its Level as at a level load; then
// one line per simple field, depth first in declaration order: the field
// names joined by '.', list items as Name[i], " = " and the value text as the
// field writers write it. Each list prints PATH.count = N before its items.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "metadata/Metadata.h"
#include "metadata/MetadataNames.h"
#include "tools/datatool/DataTool.h"

namespace datatool {
namespace {

using namespace MetadataNative;

class FieldPrinter {
public:
    explicit FieldPrinter(std::ostream& out) : m_out(out) {}

    template <class T> void operator()(const char* name, T& value)
    {
        Line(Path(name), FieldText(value));
    }
    template <class F> void operator()(const char* name, Record<F>& record)
    {
        Nest(Path(name), record);
    }
    template <class T> void operator()(const char* name, MetaList<T>& list)
    {
        const std::string path = Path(name);
        Count(path, list.Count());
        for (int32_t i = 0; i < list.Count(); ++i) {
            Nest(Item(path, i), *list.At(i));
        }
    }
    void operator()(const char* name, PointList& list)
    {
        const std::string path = Path(name);
        Count(path, list.Count());
        for (int32_t i = 0; i < list.Count(); ++i) {
            Line(Item(path, i), FieldText(list.At(i)->value));
        }
    }

private:
    std::string Path(const char* name) const
    {
        return m_prefix.empty() ? std::string(name) : m_prefix + "." + name;
    }
    static std::string Item(const std::string& path, int32_t i)
    {
        return path + "[" + std::to_string(i) + "]";
    }
    template <class R> void Nest(std::string path, R& record)
    {
        std::swap(m_prefix, path);
        record.Fields(*this);
        std::swap(m_prefix, path);
    }
    void Line(const std::string& path, const WString& text)
    {
        m_out << path << " = " << Utf8(text) << '\n';
    }
    void Count(const std::string& path, int32_t count)
    {
        m_out << path << ".count = " << count << '\n';
    }

    std::ostream& m_out;
    std::string m_prefix;
};

// A file that cannot be read reads as empty, as the game reads a missing one.
void ReadInto(const std::string& path, MetadataBase& target)
{
    const std::vector<char> bytes = ReadFileBytes(path).value_or(std::vector<char>());
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    MetadataReader reader;
    reader.LoadFromStream(stream);
    ReadMetadataDocument(reader, target);
}

} // namespace

int RunMetadataDump(const CommandContext& context)
{
    InitMetadataFieldKindNames();
    auto root = std::make_unique<Metadata>();
    for (size_t i = 0; i < context.args.size(); ++i) {
        const std::string& path = context.args[i];
        MetadataBase& target = i == 0 ? static_cast<MetadataBase&>(*root) : root->Level;
        const ReaderWarnings warnings(context, path);
        try {
            ReadInto(path, target);
        } catch (const ProgramError& error) {
            context.err << "metadata-dump: " << path << ": " << error.what() << '\n';
            return 1;
        }
    }
    FieldPrinter printer(context.out);
    root->Fields(printer);
    return 0;
}

} // namespace datatool
