#pragma once

#include "environment/ParticlesObject.h"
#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "gui/LoadButton.h"
#include "gui/PopUpWindow.h"
#include "metadata/wrappers/Wrapper.h"
#include "objects/GameObject.h"

namespace Game {

// A timed bonus of the bonus bar: bought with bar time by a click on its
// full button, it lasts its duration while the button drains. The kinds
// apply and undo their effect in Start and Stop.
class Bonus : public GameObject {
public:
    Bonus();
    ~Bonus() override = default;

    // The four effects made anew; the fade and info key cleared.
    void Init();
    // Init again, the settings' numbers, the button named after the kind's
    // icon; run by each kind once it stored its settings.
    void Setup(const String& name);
    // Nothing while active or unchanged; otherwise lights up (or greys out)
    // the button.
    void SetAvailable(bool available);

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    // The button's rectangle.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    // The start effect at the centre of the object; the bar pays the price.
    virtual void Start(Handle at);
    // The ready and available effects at the centre of the object.
    virtual void PlayEffectsAt(Handle at);
    virtual void Stop();

    void ShowInfo();
    void HideInfo();

    void OnButtonClicked(Handle button);
    void OnButtonLoaded(Handle button);
    void OnButtonHoverEnter(Handle button);
    void OnButtonHoverLeave(Handle button);

    HandleOf<Metadata::BonusSettings> settings;
    HandleOf<LoadButton> button;
    HandleOf<ParticlesObject> availableEffect;
    HandleOf<ParticlesObject> readyEffect;
    HandleOf<ParticlesObject> startEffect;
    HandleOf<ParticlesObject> endEffect;
    HandleOf<PopUpWindow> infoPopup;
    String infoKey;
    bool active = false;
    bool available = false;
    float price = 0.0f;
    float fade = 0.0f;
    float cooldown = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    float value = 0.0f;
    // Called with the bonus when it starts; the bar pays the price.
    Delegate onStart;

protected:
    // The kind's settings record, Setup with its icon name, and its tooltip.
    void SetUpKind(MetadataNative::BonusSettings& record, const char* name, const char* info);
    // Unless the level's goals are all confirmed.
    static void PlayUnlessCompleted(const char* sound);
    // The button back to empty and idle, elapsed 0, the available effect off
    // and the end effect at the button.
    void ResetAfterStop();
};

// The record of the global bonus settings of a kind's field.
MetadataNative::BonusesSettings& GlobalBonusSettings();

} // namespace Game
