/*
 * Defines the shared widescreen state, which starts switched off with no offset.
 */
#include "framework/render/Widescreen.h"

bool gWidescreen = false;
int gWidescreenOffset = 0;
