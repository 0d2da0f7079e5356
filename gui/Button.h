#pragma once

#include "framework/core/Array.h"
#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/media/Font.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Color.h"
#include "gui/Control.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// The push button of dialogs, menus and panels: faces from a template folder
// ("normal", "over", "pressed", "innactive"), a centred caption, an icon.
// The over and pressed faces fade at 6 per second; a release runs onClick
// (inside only) and OnClicked. A toggle button stays down after a click.
class Button : public Control {
public:
    // No faces: plain placeholder boxes.
    Button();
    Button(const String& folder, bool toggle, bool mirrorX);

    void Init();
    // The faces, the bounding rectangle of "normal" as the rectangle and the
    // default look; the three menu templates, named exactly, get the menu
    // font, a dark blue caption raised by 5 points. A template without a
    // normal image is a ProgramError.
    void LoadTemplate(const String& folder, bool isToggle, bool mirrorX);
    // A button of the dialogs' template.
    static HandleOf<Button> CreateDialogButton();

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchMove(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void Update(float dt) override;
    // Nothing while not visible; children are not drawn.
    void Draw(Renderer* renderer) override;

    // After every release that passes the click test, inside or outside.
    virtual void OnClicked() {}
    virtual void DrawNormal(Renderer* renderer);
    virtual void DrawOver(Renderer* renderer);
    virtual void DrawPressed(Renderer* renderer);
    virtual void DrawInactive(Renderer* renderer);
    // The inactive face (when the template has one of its own) or the normal
    // one, then the hover and press fades over it.
    void DrawFaces(Renderer* renderer, bool inactive);

    // x <= p.x < x + w and y <= p.y < y + h, in the parent's space.
    bool IsInside(const FloatPoint& point) const;

    Delegate onClick;
    Delegate onHoverEnter;
    Delegate onHoverLeave;
    int32_t pressed = 0;
    HandleOf<Animation> icon;
    HandleOf<Animation> normalImage;
    HandleOf<Animation> pressedImage;
    HandleOf<Animation> overImage;
    HandleOf<Animation> inactiveImage;
    Color captionColor = Color::Black;
    ResourceRef<Font> font;
    ResourceRef<SoundSample> clickSound;
    // Extra labels over the face (text style records).
    Array<Handle> textObjects;
    WString caption;
    bool toggle = false;
    bool down = false;
    bool enabled = true;
    float hoverFade = 0.0f;
    float pressFade = 0.0f;
    int32_t captionOffsetX = 0;
    int32_t captionOffsetY = 0;
    // False stops onClick and OnClicked, not the pressed look or the sound.
    bool clickEnabled = true;

protected:
    // The toggle and pressed step of a release, without the click.
    void ReleasePress(const FloatPoint& point);
    // The normal face in white, or greyed and stretched over the button; a
    // box without faces.
    void DrawNormalFace(Renderer* renderer, bool greyed);

private:
    // Where a face's animation is drawn so that its bounds land on (x, y).
    FloatPoint FaceOrigin() const;
    void DrawFace(Renderer* renderer, const HandleOf<Animation>& face, Color colour);
    // The placeholder box of a button without faces.
    void DrawBox(Renderer* renderer, Color fill, bool outline) const;
    void DrawCaption(Renderer* renderer, bool highlight, Color colour) const;
    // The caption under a vertical two-colour gradient, restored afterwards.
    void DrawGradientCaption(Renderer* renderer, Color top, Color bottom) const;
    void DrawIcon(Renderer* renderer);
    void Click(const FloatPoint& point);
};

} // namespace Game
