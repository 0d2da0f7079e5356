#pragma once

#include <string>
#include <vector>

class cBaseFinder;

// The folders searched for a relative name, in order: the localized folders
// of the added folders, the added folders, the localized data folder of the
// working folder, the working folder. Localized folders follow the current
// language, checked before each search.
class cSearchPathList {
public:
    cSearchPathList();

    bool Find(cBaseFinder& finder);
    // An absolute folder ending in a separator.
    void Add(const std::string& folder);
    void Clear();

private:
    void CheckLanguage();
    void Rebuild();

    std::string m_language;
    std::vector<std::string> m_localized;
    std::vector<std::string> m_added;
    std::string m_localizedWorkingData;
    std::string m_working;
};
