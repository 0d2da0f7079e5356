#pragma once

#include "engine/fonts/cFontNG.h"
#include "engine/text/Singleton.h"

// The engine's own font for its debug text: described in code, drawn from
// the compiled-in picture. Never registered with the font manager.
class CBuiltInFont : public cFontNG, public cSingleton<CBuiltInFont> {
public:
    static CBuiltInFont* Instance();
    CBuiltInFont();
    ~CBuiltInFont() override;

    // The one instance outlives every caller's release.
    void ReleaseFont() override {}
    void LoadTexture(int index) override;
    void Load(int quality) override;
};
