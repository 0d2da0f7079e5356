/*
 * Gives each terrain kind its walking rules and editor look.
 */
#include "framework/main/TerrainKinds.h"

// The kind is the row's index: kind 2 halves walking speed.
const TerrainKind TerrainKinds[kTerrainKindCount] = {
    {0, 1.0f, 0, u"", 0x600040FF},
    {255, 1.0f, 1, u"Обычная", 0x6000FFFF},
    {128, 0.5f, 1, u"20%", 0x60800080},
    {26, 1.0f, 1, u"10%", 0x60FF00FF},
    {255, 1.0f, 2, u"Снег", 0x60FF0000},
    {26, 1.0f, 2, u"Снег 10%", 0x60FF8000},
    {255, 1.0f, 3, u"Водный путь", 0x60FAE600},
    {0, 0.0f, 3, u"Береговая линия", 0x60FA5AB6},
    {255, 1.0f, 4, u"Внутри здания", 0x600A0A0A},
};
