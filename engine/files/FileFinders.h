#pragma once

#include <string>
#include <string_view>

class cFileManager;

// Looks for a searched name in one folder at a time; each candidate is asked
// of the file manager (pack, then disk).
class cBaseFinder {
public:
    cBaseFinder(const cFileManager& files, std::string_view name);
    virtual ~cBaseFinder() = default;

    // True when the name was found under the folder (ending in a separator).
    virtual bool TryFolder(const std::string& folder) = 0;

    const std::string& FoundPath() const { return m_found; }

protected:
    bool TryPath(std::string candidate);

    std::string m_fileName;  // after the last separator
    std::string m_directory; // up to it, with backslashes; empty when none

private:
    const cFileManager& m_files;
    std::string m_found;
};

class cFileFinder : public cBaseFinder {
public:
    using cBaseFinder::cBaseFinder;
    bool TryFolder(const std::string& folder) override;
};

// Tries the name as an .fxml font, then as an .fh font.
class cFontFinder : public cBaseFinder {
public:
    using cBaseFinder::cBaseFinder;
    bool TryFolder(const std::string& folder) override;

    // 1 when the .fxml file was found, 0 for the .fh file.
    int Kind() const { return m_kind; }

private:
    int m_kind = 0;
};
