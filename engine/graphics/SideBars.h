#pragma once

class CBaseSprite;

// Fills the letterbox bars left and right of the virtual screen: the bar
// sprites at their pixel width against the picture (the right one mirrored
// when it is the left one), the rest black. Inside a scene, on a usable
// device.
void grDrawSideBars(CBaseSprite* leftBar, CBaseSprite* rightBar);
