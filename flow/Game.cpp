// STAND-IN until the game controller exists.
#include "flow/Game.h"

#include "flow/GameScreen.h"
#include "framework/main/VideoMode.h"
#include "objects/GameObject.h"

namespace Game {

namespace {

template <class T> T* ObjectOf(const Handle& handle)
{
    return static_cast<T*>(static_cast<__BaseClass__*>(handle.Get()));
}

} // namespace

Game::Game()
{
    gVideoMode.listener = VideoModeListener::To<Game, &Game::OnVideoModeChanged>(ownIndex);
}

void Game::Update(float dt)
{
    if (GameScreen* screen = ObjectOf<GameScreen>(currentScreen)) {
        screen->Update(dt);
    }
}

void Game::Draw(Renderer* renderer)
{
    if (GameScreen* screen = ObjectOf<GameScreen>(currentScreen)) {
        screen->Draw(renderer);
    }
}

void Game::OnKeyDown(int32_t key, int32_t flags)
{
    if (fade >= 0.0f || currentScreen.IsNull()) {
        return;
    }
    if (GameObject* object = ObjectOf<GameObject>(focus)) {
        object->OnKeyDown(key, flags);
    }
}

void Game::OnTypedCode(const String& word)
{
    if (GameScreen* screen = ObjectOf<GameScreen>(currentScreen)) {
        screen->OnTypedCode(word);
    }
}

void Game::OnVideoModeChanged(bool) {}

} // namespace Game
