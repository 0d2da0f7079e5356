#include "environment/ParticlesObject.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/media/ParticleEffect.h"
#include "framework/media/Resources.h"
#include "framework/render/Renderer.h"
#include "particlekit/include/PyroParticles.h"

namespace Game {

ParticlesObject::ParticlesObject(const String& effectPath, ObjectEditor* descriptor,
                                 bool selfRegistering)
    : path(effectPath), registers(selfRegistering)
{
    typeDescriptor = descriptor;
}

ParticlesObject::~ParticlesObject() = default;

void ParticlesObject::Start(float startTime)
{
    if (playing) {
        return;
    }
    // A fresh instance: the old one's particles would jump to the new place.
    m_effect = Resources::GetParticleEffect(path);
    m_time = startTime;
    m_hadParticles = false;
    playing = true;
    if (registers && m_screenIndex == 0 && gGame != nullptr && gGame->currentScreen) {
        m_screenIndex = gGame->currentScreen.Index();
        GameScreen::Add(gGame->currentScreen, Handle(ownIndex, true));
    }
}

void ParticlesObject::Stop()
{
    playing = false;
}

bool ParticlesObject::Finished() const
{
    if (!m_effect) {
        return false;
    }
    return m_effect->instance == nullptr ||
           (m_hadParticles && m_effect->instance->GetParticleCount() == 0);
}

void ParticlesObject::Unlink()
{
    m_screenIndex = 0;
    GameObject::Unlink();
}

void ParticlesObject::Update(float dt)
{
    if (!m_effect) {
        return;
    }
    m_time += dt;
    if (playing) {
        m_emitUntil = m_time;
    }
    m_effect->x = x;
    m_effect->y = y;
    m_effect->Update(m_time, m_emitUntil);
    LeaveWhenDone();
}

void ParticlesObject::LeaveWhenDone()
{
    const bool alive = m_effect->instance != nullptr && m_effect->instance->GetParticleCount() > 0;
    m_hadParticles = m_hadParticles || alive;
    // A playing effect may not have emitted its first particle yet; only a
    // stopped one or a burst that has played out is done.
    if (m_screenIndex == 0 || alive || (playing && !m_hadParticles)) {
        return;
    }
    playing = false;
    const Handle screen(m_screenIndex);
    m_screenIndex = 0;
    GameScreen::Remove(screen, Handle(ownIndex, true));
}

void ParticlesObject::Draw(Renderer* renderer)
{
    if (registers) {
        DrawParticles(renderer);
    }
}

void ParticlesObject::DrawParticles(Renderer* renderer)
{
    if (!m_effect || m_effect->instance == nullptr || renderer == nullptr) {
        return;
    }
    renderer->Flush();
    m_effect->instance->Render();
}

void ParticlesObject::DrawParticles(Renderer* renderer, Color colour)
{
    if (!m_effect || m_effect->instance == nullptr) {
        return;
    }
    constexpr float kChannel = 255.0f;
    m_effect->instance->SetColor(colour.r / kChannel, colour.g / kChannel, colour.b / kChannel,
                                 colour.a / kChannel);
    DrawParticles(renderer);
    m_effect->instance->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

Handle NewParticlesObject(const String& effectPath, ObjectEditor* descriptor, bool registers)
{
    return New<ParticlesObject>(effectPath, descriptor, registers);
}

} // namespace Game
