#pragma once

#include "engine/text/Singleton.h"

#include <string>
#include <unordered_map>

class CGraphFont;

// Fonts by normalised name (ASCII lower-cased, '/' as '\'), counted.
class cFontManager : public cSingleton<cFontManager> {
public:
    static cFontManager* Instance();
    // Drops one reference of every registered font.
    ~cFontManager() override;

    // No reference is taken.
    CGraphFont* Find(const std::string& name) const;
    // The registered font with one more reference, else a newly loaded .fxml
    // font entered under the key; null when it does not load. A negative
    // quality is the default sprite quality.
    CGraphFont* LoadNG(const std::string& key, const std::string& path, int quality);
    // The singleton's shut-down registration stays reachable.
    using cSingletonBase::Register;
    // Enters or replaces the key's entry without taking a reference.
    void Register(const std::string& key, CGraphFont* font);
    void Unregister(CGraphFont* font);
    void Release(CGraphFont* font);

private:
    std::unordered_map<std::string, CGraphFont*> fonts_;
};

CGraphFont* grFindFont(const std::string& name);
