// Frame time of the graphics device on the headless driver: 5,000 textured
// quads from one atlas on a 1024 × 768 back buffer, batched the way the
// engine's render context batches sprites (four vertices appended per quad
// under a no-overwrite lock, a discard when the stream is full, one indexed
// draw per batch of at most 511 quads through the quad index list), against
// the same quads drawn by raw OpenGL on the same context.
#include "bench/QuadScene.h"
#include "platform/graphics/GraphicsDevice.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>

namespace {

using namespace platform;
using namespace quadscene;

constexpr uint32_t kStreamVertices = 2048;
// Matches the stream: a quad is refused once write_ + 4 reaches 2048, so from an empty stream 511
// quads fit (2,044 vertices) and the last four places stay unused.
constexpr uint32_t kBatchQuads = 511;
constexpr uint32_t kFvf = 0x2C2;

// Its size is the stream's stride and its field order must agree with kFvf, which is given both to
// the vertex buffer and to SetFVF.
struct Vertex {
    float x, y, z;
    uint32_t diffuse, specular;
    float u0, v0, u1, v1;
};

// Draws the shared cells through the device; RunAgainstBaseline needs Cells, DrawFrame and
// DrawCalls from it.
class Scene {
public:
    bool Open()
    {
        // The final 0 leaves a driver already chosen in the environment in place.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        window_ =
            SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        PresentParameters parameters;
        parameters.backBufferWidth = kWidth;
        parameters.backBufferHeight = kHeight;
        parameters.enableAutoDepthStencil = true;
        parameters.autoDepthStencilFormat = Format::D16;
        // Presents without waiting for the display's refresh, which would otherwise cap the frame
        // time.
        parameters.presentationInterval = PresentInterval::Immediate;
        device_ = window_ != nullptr ? GraphicsDevice::Create(window_, parameters) : nullptr;
        return device_ != nullptr && MakeResources();
    }

    // Releases the resources before the device and the device before the window it was created on;
    // the members' own destructors would run after SDL_DestroyWindow, too late for that order.
    ~Scene()
    {
        atlas_.reset();
        stream_.reset();
        quadIndices_.reset();
        device_.reset();
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void DrawFrame()
    {
        device_->TestCooperativeLevel();
        device_->BeginScene();
        device_->Clear(nullptr, ClearFlags::Target | ClearFlags::ZBuffer, 0xFF000000, 1.0f, 0);
        SetStates();
        uint32_t pending = 0;
        for (const Cell& cell : cells_) {
            // Tests the same limit as AppendQuad, so the pending quads are drawn before that
            // method rewinds and discards the stream; without it their vertices would be lost. The
            // first frame makes nine batches of 511 and one of 401. It leaves write_ at 1604, so
            // the second begins with a batch of 110 and needs eleven draws.
            if (pending == kBatchQuads || write_ + 4 >= kStreamVertices) {
                Flush(pending);
            }
            AppendQuad(cell);
            ++pending;
        }
        // Draws the last, partly filled batch, which no limit in the loop has flushed.
        Flush(pending);
        device_->EndScene();
        device_->Present();
    }

    // A running total, so a caller takes the difference of two readings to count the draws between
    // them.
    uint64_t DrawCalls() const { return device_->DrawCallCount(); }
    // The baselines keep this reference, so the scene must outlive them and leave the cells in
    // place.
    const std::vector<Cell>& Cells() const { return cells_; }

private:
    bool MakeResources()
    {
        atlas_ = device_->CreateTexture(kAtlas, kAtlas, 1, 0, Format::A8R8G8B8, Pool::Managed);
        stream_ =
            device_->CreateVertexBuffer(kStreamVertices * sizeof(Vertex),
                                        Usage::Dynamic | Usage::WriteOnly, kFvf, Pool::Default);
        // The size is in bytes: 512 quads of six 2-byte indices are 6,144, or 6 * 1024.
        quadIndices_ =
            device_->CreateIndexBuffer(6 * 1024, Usage::WriteOnly, Format::Index16, Pool::Default);
        if (!atlas_ || !stream_ || !quadIndices_) {
            return false;
        }
        FillAtlas();
        FillQuadIndices();
        cells_ = PlaceCells();
        return true;
    }

    void FillAtlas()
    {
        LockedRect locked;
        atlas_->LockRect(0, locked, nullptr, 0);
        for (int y = 0; y < kAtlas; ++y) {
            // Steps by the pitch, in bytes, since a locked row may be longer than its 512 pixels.
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.bits) + y * locked.pitch);
            for (int x = 0; x < kAtlas; ++x) {
                row[x] = AtlasPixel(x, y);
            }
        }
        atlas_->UnlockRect(0);
    }

    void FillQuadIndices()
    {
        auto* index = static_cast<uint16_t*>(quadIndices_->Lock(0, 0, LockFlags::Discard));
        // The largest index is 4 * 511 + 3 = 2047, the last vertex of the stream, and still fits
        // 16 bits. The two triangles, 0-1-2 and 2-1-3, share an edge, in the corner order
        // AppendQuad writes.
        for (uint16_t q = 0; q < 512; ++q) {
            const uint16_t quad[6] = {uint16_t(4 * q),     uint16_t(4 * q + 1),
                                      uint16_t(4 * q + 2), uint16_t(4 * q + 2),
                                      uint16_t(4 * q + 1), uint16_t(4 * q + 3)};
            std::memcpy(index + 6 * q, quad, sizeof quad);
        }
        quadIndices_->Unlock();
    }

    void SetStates()
    {
        Matrix projection;
        // Maps pixels to clip space with y pointing down: x = 1024 gives 1024 * 2 / 1024 - 1 = 1,
        // and y = 768 gives -2 + 1 = -1. The offsets sit in row 3 because positions are multiplied
        // as row vectors.
        projection.m[0][0] = 2.0f / kWidth;
        projection.m[1][1] = -2.0f / kHeight;
        projection.m[3][0] = -1.0f;
        projection.m[3][1] = 1.0f;
        device_->SetTransform(TransformState::Projection, projection);
        device_->SetRenderState(RenderState::AlphaBlendEnable, 1);
        device_->SetRenderState(RenderState::SrcBlend, Blend::SrcAlpha);
        device_->SetRenderState(RenderState::DestBlend, Blend::InvSrcAlpha);
        device_->SetTextureStageState(0, TextureStageState::ColorOp, TextureOp::Modulate);
        device_->SetTextureStageState(0, TextureStageState::AlphaOp, TextureOp::Modulate);
        device_->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::Diffuse);
        device_->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::Diffuse);
        device_->SetSamplerState(0, SamplerState::AddressU, TextureAddress::Clamp);
        device_->SetSamplerState(0, SamplerState::AddressV, TextureAddress::Clamp);
        device_->SetSamplerState(0, SamplerState::MagFilter, TextureFilter::Linear);
        device_->SetSamplerState(0, SamplerState::MinFilter, TextureFilter::Linear);
        device_->SetTexture(0, atlas_.get());
        device_->SetFVF(kFvf);
        device_->SetStreamSource(0, stream_.get(), 0, sizeof(Vertex));
        device_->SetIndices(quadIndices_.get());
    }

    // Writes four vertices at write_ and advances it; drawing them is left to Flush. The caller
    // must have flushed pending quads before the stream wraps.
    void AppendQuad(const Cell& cell)
    {
        // Promises not to touch vertices that earlier draws may still read, so the lock need not
        // wait for them; the discard at the wrap asks for fresh storage instead.
        uint32_t flags = LockFlags::NoOverwrite;
        if (write_ + 4 >= kStreamVertices) {
            // start_ goes back too, or the next draw would take its base vertex from the old end
            // of the stream.
            write_ = start_ = 0;
            flags = LockFlags::Discard;
        }
        auto* v =
            static_cast<Vertex*>(stream_->Lock(write_ * sizeof(Vertex), 4 * sizeof(Vertex), flags));
        const float size = float(kCell);
        const float texel = size / kAtlas;
        const float x = float(cell.x);
        const float y = float(cell.y);
        const float u = float(cell.cellX) / kAtlas;
        const float t = float(cell.cellY) / kAtlas;
        // White diffuse leaves the texel unchanged under Modulate, to match the baselines' shader,
        // which outputs the bare texel.
        v[0] = {x, y, 0, 0xFFFFFFFF, 0, u, t, 0, 0};
        v[1] = {x + size, y, 0, 0xFFFFFFFF, 0, u + texel, t, 0, 0};
        v[2] = {x, y + size, 0, 0xFFFFFFFF, 0, u, t + texel, 0, 0};
        v[3] = {x + size, y + size, 0, 0xFFFFFFFF, 0, u + texel, t + texel, 0, 0};
        stream_->Unlock();
        write_ += 4;
    }

    // Draws the pending quads with start_ as the base vertex, so every batch reuses the index list
    // from its beginning; 401 quads are 1,604 vertices and 802 triangles. With nothing pending it
    // just moves start_ up to write_.
    void Flush(uint32_t& pending)
    {
        if (pending > 0) {
            device_->DrawIndexedPrimitive(PrimitiveType::TriangleList, int32_t(start_), 0,
                                          4 * pending, 0, 2 * pending);
        }
        start_ = write_;
        pending = 0;
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<GraphicsDevice> device_;
    std::shared_ptr<Texture> atlas_;
    std::shared_ptr<VertexBuffer> stream_;
    std::shared_ptr<IndexBuffer> quadIndices_;
    std::vector<Cell> cells_;
    // The next free vertex, and below it the first vertex of the batch not yet drawn; between
    // quads they lie 4 * pending apart. Both carry over from frame to frame, so a frame goes on
    // where the last one stopped.
    uint32_t write_ = 0;
    uint32_t start_ = 0;
};

void FiveThousandAtlasQuads(benchmark::State& state)
{
    Scene scene;
    if (!scene.Open()) {
        state.SkipWithError("no GL 3.3 device on the headless driver");
        return;
    }
    RunAgainstBaseline(state, scene);
}
// Wall time decides the number of iterations, as drawing may run on the driver's own threads. Each
// iteration also includes both baselines' frames, so the engine's share is in frame_ms.
BENCHMARK(FiveThousandAtlasQuads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
