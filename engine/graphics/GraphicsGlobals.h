#pragma once

#include "engine/graphics/TextureFormat.h"
#include "platform/graphics/GraphicsAdapter.h"
#include "platform/graphics/GraphicsDevice.h"
#include "platform/window/Messages.h"

#include <array>
#include <memory>

// The engine's one graphics device and what goes with it. Main thread only.
struct GraphicsGlobals {
    // Null when graphics are not initialised.
    std::unique_ptr<platform::GraphicsAdapter> adapter;
    // Null before grInit and after grDone.
    std::unique_ptr<platform::GraphicsDevice> device;
    platform::WindowHandle deviceWindow = platform::WindowHandle::None;
    // Kept for Reset; holds the back-buffer size.
    platform::PresentParameters presentParameters;
    platform::DeviceCaps caps;
    // The virtual screen the game draws on, and its mapping onto the back
    // buffer: pixel = virtual × scale + offset.
    int virtualWidth = 0;
    int virtualHeight = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int offsetX = 0;
    int offsetY = 0;
    // The depth given to grInit; the full-screen flag is the application's
    // (gAppState.fullScreen), which the graphics start keeps current.
    int bits = 0;
    // Above 0 while a scene is open.
    int sceneCount = 0;
    // Flips with every present.
    int frameParity = 0;
    // SetMaterial, SetTexture, SetRenderState, SetTextureStageState,
    // SetVertexShader, DrawPrimitive, NumberPolygon, NumberVertex: printed by
    // the debug dump and cleared by every present; nothing counts into them.
    std::array<int, 8> statistics{};
    // game.ini [main] SpriteQuality, for the sprites.
    int defaultSpriteQuality = 0;
    // Side of the atlas textures, and log2 of the byte stride of an atlas
    // occupancy row.
    int atlasSize = 0;
    int atlasRowShift = 0;
    TextureFormats formats;

    int BackBufferWidth() const { return int(presentParameters.backBufferWidth); }
    int BackBufferHeight() const { return int(presentParameters.backBufferHeight); }
};

extern GraphicsGlobals gGraphics;
