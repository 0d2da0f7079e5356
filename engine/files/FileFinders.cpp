#include "engine/files/FileFinders.h"

#include <utility>

#include "engine/files/FilePaths.h"
#include "engine/files/cFileManager.h"

cBaseFinder::cBaseFinder(const cFileManager& files, std::string_view name) : m_files(files)
{
    size_t separator = name.find_last_of("/\\");
    if (separator == std::string_view::npos) {
        m_fileName = name;
    } else {
        m_fileName = name.substr(separator + 1);
        m_directory = SlashesToBackslashes(name.substr(0, separator + 1));
    }
}

bool cBaseFinder::TryPath(std::string candidate)
{
    if (!m_files.ExistsPath(candidate)) {
        return false;
    }
    m_found = std::move(candidate);
    return true;
}

bool cFileFinder::TryFolder(const std::string& folder)
{
    return TryPath(folder + m_directory + m_fileName);
}

bool cFontFinder::TryFolder(const std::string& folder)
{
    std::string path = folder + m_directory + m_fileName;
    if (TryPath(WithExtension(path, "fxml"))) {
        m_kind = 1;
        return true;
    }
    m_kind = 0;
    return TryPath(WithExtension(path, "fh"));
}
