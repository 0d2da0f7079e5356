// STAND-IN until the menus and screens are built: a screen that shows the
// first screen's background and logo with a caption naming it, and that a
// click moves on to the next screen.
#pragma once

#include "flow/GameScreen.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/WString.h"
#include "gui/FormattedText.h"

#include <cstdint>

class Image;

namespace Game {

class StandInScreen : public GameScreen {
public:
    StandInScreen(const WString& caption, int32_t nextCode);
    ~StandInScreen() override;

    void Draw(Renderer* renderer) override;
    // Asks for the next screen once ReadyToLeave.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;

    // The screen a click asks for.
    int32_t nextCode;

protected:
    virtual bool ReadyToLeave() const { return true; }
    // A loading bar's value after dt: full after five seconds.
    static float Fill(float progress, float dt);

    void DrawBackground(Renderer& renderer) const;
    void DrawLogo(Renderer& renderer) const;
    void DrawCaption(Renderer& renderer, int32_t y) const;

private:
    EngineRef<Image> m_background;
    EngineRef<Image> m_logo;
    HandleOf<FormattedText> m_caption;
};

} // namespace Game
