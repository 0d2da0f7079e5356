/*
 * Checks that a lost device is reset once, with managed resources unloaded before and loaded again
 * after, and that the game hears of it once. The test lists a resource owning a default-pool
 * buffer in gResman, then runs three frame callbacks: one that loses the device, one that gets it
 * back and draws, and one that finds nothing left to do. Results are collected inside the
 * callbacks and compared after Run returns.
 */
#include "AppFixture.h"

#include <algorithm>
#include <memory>

#include "engine/app/AppInput.h"
#include "engine/config/Config.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gManagedResource.h"
#include "engine/graphics/gResman.h"
#include "platform/graphics/GraphicsDevice.h"

namespace apptest {
namespace {

using namespace platform;

// A managed resource holding a default-pool buffer, which the device
// refuses to reset around.
class DefaultPoolResource : public gManagedResource {
public:
    bool Load() override
    {
        ++loads;
        buffer = grGetDevice()->CreateVertexBuffer(64, Usage::Dynamic, 0x2C2, Pool::Default);
        return buffer != nullptr;
    }
    void Unload() override
    {
        ++unloads;
        // This is the reference that keeps the buffer alive; if it stayed, the reset would be
        // refused.
        buffer.reset();
    }

    std::shared_ptr<VertexBuffer> buffer;
    int loads = 0;
    int unloads = 0;
};

// Listed in gResman for the test's length.
struct ListedResource {
    ListedResource() { gResman::Add(&resource); }
    // The destructor body runs before the member is destroyed, so gResman does not keep a pointer
    // to a dead resource.
    ~ListedResource() { gResman::Release(&resource); }
    DefaultPoolResource resource;
};

using GraphicsDeviceLoss = AppTest;

TEST_F(GraphicsDeviceLoss, ResetUnloadsRestoresAndTellsTheGameOnce)
{
    Start();
    appTavoEngineInit(TAVOENGINE_VERSION);
    ASSERT_EQ(grInit(kWidth, kHeight, 32, false, -1), 0);
    ListedResource listed;
    DefaultPoolResource& resource = listed.resource;
    resource.EnsureLoaded();
    std::vector<bool> began;
    PixelImage image;
    int unloads = 0;
    int loads = 0;
    Run({[&] {
             grGetDevice()->ForceDeviceLoss(1);
             began.push_back(grRestoreDevice()); // lost: the frame is skipped
             grPresent(nullptr, nullptr);
         },
         [&] {
             began.push_back(grRestoreDevice()); // can be reset
             grFillRect(0, 0, kWidth, kHeight, 0xFF00FF00);
             grPresent(nullptr, nullptr);
             image = grGetDevice()->ReadBackBuffer();
         },
         [&] {
             began.push_back(grRestoreDevice());
             grPresent(nullptr, nullptr);
             // The counts are copied during the frame, so nothing done to the resource later can
             // change them. EnsureLoaded made the first load and the reset one unload and the
             // second load, hence 1 and 2.
             unloads = resource.unloads;
             loads = resource.loads;
         }});
    EXPECT_EQ(began, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(loads, 2);
    std::vector<Received> got = Notifications();
    EXPECT_EQ(std::count(got.begin(), got.end(), Received{0, kAppNotifyDeviceRestored, 0}), 1);
    ASSERT_EQ(image.width, uint32_t(kWidth));
    const uint8_t* middle = image.At(kWidth / 2, kHeight / 2);
    EXPECT_EQ((std::array{middle[0], middle[1], middle[2]}), (std::array<uint8_t, 3>{0, 255, 0}));
    grDone(false);
}

} // namespace
} // namespace apptest
