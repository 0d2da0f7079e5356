#pragma once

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
