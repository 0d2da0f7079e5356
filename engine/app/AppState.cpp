/*
 * Defines the application frame's shared state, starting from AppState's defaults.
 */
#include "engine/app/AppState.h"

AppState gAppState;
