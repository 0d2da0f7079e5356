// scores-dump FILE: the rows of a scores.xml as the scores screen reads them,
//   LIST<TAB>NAME<TAB>SCORE        (LIST normal or relax)
// one row a line, the normal list first, each list in file order.
#include <ostream>
#include <string>

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"
#include "screens/ScoresItem.h"
#include "tools/datatool/DataTool.h"

namespace datatool {
namespace {

void PrintScoresList(std::ostream& out, const char* list, const Array<Handle>& rows)
{
    for (const Handle& handle : rows) {
        const auto& item = *HandleOf<Game::ScoresItem>(handle);
        out << list << '\t' << Utf8(item.name) << '\t' << item.score << '\n';
    }
}

} // namespace

int RunScoresDump(const CommandContext& context)
{
    const std::optional<std::vector<char>> bytes = ReadFileBytes(context.args[0]);
    if (!bytes) {
        context.err << "scores-dump: cannot read " << context.args[0] << '\n';
        return 1;
    }
    FileStream stream(bytes->data(), static_cast<int32_t>(bytes->size()));
    XmlBinReader reader;
    reader.LoadFromStream(stream);
    Array<Handle> normal;
    Array<Handle> relax;
    Game::ReadScores(reader, normal, relax);
    PrintScoresList(context.out, "normal", normal);
    PrintScoresList(context.out, "relax", relax);
    return 0;
}

} // namespace datatool
