// Frame time of the engine's drawing on the headless driver: 5,000 sprite
// blits of 32 × 32 cells from one 512 × 512 atlas on a 1,024 × 768 virtual
// screen, through the render context's batch, then the present; against the
// same quads drawn by raw OpenGL on the same context.
#include "bench/QuadScene.h"
#include "engine/config/Config.h"
#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/CBaseTexture.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

namespace {

using namespace platform;
using namespace quadscene;

// Open must return true before DrawFrame is called: it creates the device, points sprite_ at the
// atlas and fills cells_.
class Scene {
public:
    bool Open()
    {
        // The last argument, 0, keeps a driver already named in the environment, so the bench can
        // be run on another one.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        appTavoEngineInit(TAVOENGINE_VERSION);
        window_ = CreateWindow(u"bench", u"bench", 0, 0, 0, kWidth, kHeight, &DefWindowProc);
        if (window_ == WindowHandle::None || grInit(kWidth, kHeight, 32, false, -1, window_) != 0) {
            return false;
        }
        PresentImmediately();
        MakeAtlas();
        cells_ = PlaceCells();
        return atlas_ != nullptr;
    }

    ~Scene()
    {
        // The atlas's texture comes from the device, so it goes before grDone; left to the member
        // destructors, it would be released only after this body.
        atlas_.reset();
        grDone(false);
        DestroyWindow(window_);
    }

    void DrawFrame()
    {
        static const BlendState kModulate(0x65010404);
        grRestoreDevice();
        // Every blit shares one sprite and one blend state, so nothing but the position and the
        // atlas cell changes between them.
        for (const Cell& b : cells_) {
            grBlitSpriteInt(kModulate, b.x, b.y, kCell, kCell, &sprite_, b.cellX, b.cellY, kCell,
                            kCell, 0xFFFFFFFF, 0);
        }
        grPresent(nullptr, nullptr);
    }

    uint64_t DrawCalls() const { return grGetDevice()->DrawCallCount(); }
    const std::vector<Cell>& Cells() const { return cells_; }

private:
    // The device reset to present without waiting for the display, so that
    // the time is the drawing's.
    static void PresentImmediately()
    {
        // The interval must be set before the loss is forced, because the restore that follows
        // resets the device with these parameters.
        gGraphics.presentParameters.presentationInterval = PresentInterval::Immediate;
        grGetDevice()->ForceDeviceLoss();
        grRestoreDevice();
        grEndScene();
    }

    void MakeAtlas()
    {
        auto texture =
            grGetDevice()->CreateTexture(kAtlas, kAtlas, 1, 0, Format::A8R8G8B8, Pool::Managed);
        // A failed creation leaves atlas_ null, which Open reports as false.
        if (!texture) {
            return;
        }
        LockedRect locked;
        texture->LockRect(0, locked, nullptr, 0);
        for (int y = 0; y < kAtlas; ++y) {
            // The pitch is in bytes and may exceed the 2,048 bytes of 512 pixels, so the row is
            // found on a byte pointer and cast afterwards.
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.bits) + y * locked.pitch);
            for (int x = 0; x < kAtlas; ++x) {
                row[x] = AtlasPixel(x, y);
            }
        }
        texture->UnlockRect(0);
        atlas_ = std::make_unique<CBaseTexture>(std::move(texture), kAtlas, kAtlas,
                                                &gGraphics.formats.fullAlpha);
        SpritePiece piece;
        piece.textureRight = piece.textureBottom = kAtlas;
        // The piece holds a plain pointer, so atlas_ must stay alive while sprite_ is drawn.
        piece.texture = atlas_.get();
        sprite_.width = sprite_.height = kAtlas;
        sprite_.frames = {{piece}};
    }

    WindowHandle window_ = WindowHandle::None;
    std::unique_ptr<CBaseTexture> atlas_;
    CBaseSprite sprite_;
    std::vector<Cell> cells_;
};

void FiveThousandSpriteBlits(benchmark::State& state)
{
    Scene scene;
    if (!scene.Open()) {
        state.SkipWithError("no graphics device on the headless driver");
        return;
    }
    RunAgainstBaseline(state, scene);
}
// The wall time is used, since the library's default CPU time covers the calling thread and would
// miss work a driver does on others.
BENCHMARK(FiveThousandSpriteBlits)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
