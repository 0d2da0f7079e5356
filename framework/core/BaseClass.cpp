/*
 * Holds the index that the next constructed object takes and resets.
 */
#include "framework/core/BaseClass.h"

int32_t __BaseClass__::constructingIndex = 0;
