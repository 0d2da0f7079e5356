#pragma once

#include <string>

class CBaseSprite;

// Sprites by name: loaded once, counted, released. Main thread only.

// Count + 1; null-safe.
CBaseSprite* grRetainSprite(CBaseSprite* sprite);
// Count − 1 for a registered sprite; at zero it leaves the registry and is
// deleted. A sprite not in the registry is left alone.
void grReleaseSprite(CBaseSprite* sprite);
// Frame rows after loading; 0 for null.
int grGetSpriteFrameCount(CBaseSprite* sprite);
int grGetSpriteAnimPeriod(CBaseSprite* sprite);
void grSetSpriteAnimation(CBaseSprite* sprite, int period, int frameCount);

// The sprite registered under the name (no new reference), else a new one
// loaded from the file; null for an empty name or a file that gives no
// picture. A negative quality is the default sprite quality.
CBaseSprite* grCreateSprite(const std::string& name, const char* alphaName, int quality);
// A sprite with a reference for the caller: the resource description's (its
// path, animation and localized flag) or the file of that name.
CBaseSprite* grLoadSprite(const std::string& resourceName, const char* alphaName);
// Registers and loads the sprite; when it has no size it is released and
// null returned.
CBaseSprite* grInitSprite(CBaseSprite* sprite, const std::string& name, const char* alphaName,
                          int quality);
// Registered under its own name with one frame of one empty piece.
void grInitEmptySprite(CBaseSprite* sprite, int width, int height);
// One frame of one piece over the sprite's size, without a texture.
void grClearFrames(CBaseSprite* sprite);
