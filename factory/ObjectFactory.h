#pragma once

namespace Game {

class ObjectEditor;

// The class the object factory makes for a kind ("Game::AnimationObject"),
// chosen by type id and variant; null for a kind that makes no object. The
// factory itself is GameScreen::CreateObject.
const char* FactoryClassOf(const ObjectEditor& type);
// Whether the factory has a class for the kind.
bool FactoryMakes(const ObjectEditor& type);

} // namespace Game
