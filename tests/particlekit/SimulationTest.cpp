/*
 * Runs small particle effects on a recording device and checks how many particles live, where they
 * are drawn and whether separate runs agree. Tests build effect text with Emitter and Pyro, load
 * it, and move an instance through time, either directly with Advance and Emit or through a Clock.
 * Results come from the particle count or from the quads Drawn collects. Expected values in the
 * parameter tables are worked out by hand, so a changed input needs a new expectation.
 */
#include "KitTest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

namespace kittest {
namespace {

using KitSimulation = KitTest;

// Emitter elements with the given attributes of <emission> and children.
std::string Emitter(std::string_view emission, std::string_view children = "",
                    std::string_view attributes = "")
{
    // Attributes and children are pasted in as given, so their quotes and tags must already be
    // well formed.
    return "<emitter image=\"dot.tga\" " + std::string(attributes) + "><emission " +
           std::string(emission) + "/>" + std::string(children) + "</emitter>";
}

std::vector<RecordingDevice::Quad> Drawn(RecordingDevice& device, pp::IEffectInstance& instance)
{
    // Dropping earlier quads leaves just the ones this render adds. The result is a copy, so it
    // stays usable after a later call clears the device again.
    device.quads.clear();
    instance.Render();
    return device.quads;
}

// Every corner the same to the bit (textures may differ).
bool SameCorners(const std::vector<RecordingDevice::Quad>& a,
                 const std::vector<RecordingDevice::Quad>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
        // memcmp compares bits, not values: 0.0 and -0.0 differ here although == calls them equal.
        return std::memcmp(p.corners, q.corners, sizeof p.corners) == 0;
    });
}

TEST_F(KitSimulation, SameCreationsAndStepsGiveTheSameParticles)
{
    const std::string pyro = Pyro(Emitter(R"(rate="30" burst="5")", R"(
        <life value="1" variance="0.5"/><speed value="40" variance="20"/>
        <direction angle="-1.5" spread="1"/><gravity y="20"/>
        <rotation variance="3" spin="1" spin-variance="1"/>
        <size><key t="0" value="4"/><key t="1" value="12"/></size>)"));
    const FilePtr files[2] = {Load(pyro, "a.pyro"), Load(pyro, "b.pyro")};
    std::vector<RecordingDevice::Quad> drawn[3];
    for (int run = 0; run < 3; ++run) {
        // Run 0 uses the first file, runs 1 and 2 the second. Runs 0 and 1 are thus each a file's
        // first instance, while run 2 is a second instance of the same file.
        const FilePtr& file = files[run == 0 ? 0 : 1];
        ASSERT_NE(file, nullptr);
        file->Prepare();
        const InstancePtr instance(file->CreateInstance(3));
        Clock clock(*instance);
        for (const float t : {0.016f, 0.033f, 0.2f, 0.21f, 0.8f, 1.3f}) {
            clock.x += 7;
            clock.RunTo(t, 1.0f);
        }
        drawn[run] = Drawn(device, *instance);
    }
    // The first instance of each file matches; the file's second one differs.
    ASSERT_FALSE(drawn[0].empty());
    EXPECT_TRUE(SameCorners(drawn[0], drawn[1]));
    EXPECT_FALSE(SameCorners(drawn[0], drawn[2]));
}

struct RateCase {
    const char* what;
    float rate;
    int burst;
    int max;
    float step;
    float duration;
    int expected;
    // HostSteps allows 1 because 0.05 has no exact binary form, so accumulated births can end just
    // short of a whole particle; steps such as 0.125 add up exactly.
    int tolerance;
};

class KitEmission : public KitTest, public testing::WithParamInterface<RateCase> {};

TEST_P(KitEmission, RateAndBurstGiveTheExpectedCount)
{
    // A life of 100 outlasts the longest run of 2, so nothing dies and the count is births alone:
    // RateAndBurst gives 16 * 1 + 4 = 20, and Limit would reach 1000 but stops at its max of 100.
    const RateCase& c = GetParam();
    const FilePtr file = Load(Pyro(
        Emitter("rate=\"" + std::to_string(c.rate) + "\" burst=\"" + std::to_string(c.burst) + "\"",
                R"(<life value="100"/>)", "max=\"" + std::to_string(c.max) + "\"")));
    const InstancePtr instance = Start(file);
    ASSERT_NE(instance, nullptr);
    // Rounds because the float quotient may fall just below a whole number, and truncation would
    // then lose a step.
    const int steps = static_cast<int>(std::lround(c.duration / c.step));
    for (int i = 0; i < steps; ++i) {
        instance->Advance(static_cast<float>(i) * c.step, c.step);
        instance->Emit(static_cast<float>(i) * c.step, c.step, 0, 0, 0, true);
    }
    EXPECT_NEAR(instance->GetParticleCount(), c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, KitEmission,
                         testing::Values(RateCase{"Rate", 8, 0, 500, 0.125f, 1, 8, 0},
                                         RateCase{"LongerRun", 10, 0, 500, 0.0625f, 2, 20, 0},
                                         RateCase{"BurstOnly", 0, 7, 500, 0.125f, 1, 7, 0},
                                         RateCase{"RateAndBurst", 16, 4, 500, 0.0625f, 1, 20, 0},
                                         RateCase{"HostSteps", 40, 0, 500, 0.05f, 1, 40, 1},
                                         RateCase{"Limit", 1000, 0, 100, 0.05f, 1, 100, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// Offsets follow speed * t + gravity * t * t / 2 on each axis, with angle 0 along x and pi / 2
// along y. DownAgainstWind: x = -10 * 2.25 / 2 = -11.25, y = 20 * 1.5 = 30.
struct MotionCase {
    const char* what;
    float speed, direction, gravityX, gravityY, time;
    float dx, dy; // expected offset from where the particle was born
};

class KitMotion : public KitTest, public testing::WithParamInterface<MotionCase> {};

TEST_P(KitMotion, ParticlesFollowSpeedAndGravity)
{
    const MotionCase& c = GetParam();
    const FilePtr file = Load(Pyro(
        Emitter(R"(burst="1")", "<life value=\"100\"/><speed value=\"" + std::to_string(c.speed) +
                                    "\"/><direction angle=\"" + std::to_string(c.direction) +
                                    "\"/><gravity x=\"" + std::to_string(c.gravityX) + "\" y=\"" +
                                    std::to_string(c.gravityY) + "\"/>")));
    const InstancePtr instance = Start(file);
    ASSERT_NE(instance, nullptr);
    Clock clock(*instance, 100, 200);
    clock.RunTo(c.time, c.time);
    const auto quads = Drawn(device, *instance);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].CentreX(), 100 + c.dx, 0.01f);
    EXPECT_NEAR(quads[0].CentreY(), 200 + c.dy, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, KitMotion,
                         testing::Values(MotionCase{"Falling", 0, 0, 0, 100, 1.0f, 0, 50},
                                         MotionCase{"Thrown", 50, 0, 0, 100, 2.0f, 100, 200},
                                         MotionCase{"DownAgainstWind", 20,
                                                    std::numbers::pi_v<float> / 2, -10, 0, 1.5f,
                                                    -11.25f, 30},
                                         MotionCase{"Rising", 0, 0, 30, -40, 0.5f, 3.75f, -5}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(KitSimulation, StoppedEmissionLetsTheParticlesDieOut)
{
    const FilePtr file = Load(Pyro(Emitter(R"(rate="20")", R"(<life value="0.5"/>)")));
    const InstancePtr instance = Start(file);
    ASSERT_NE(instance, nullptr);
    Clock clock(*instance);
    clock.RunTo(1.0f, 0.99f);
    // Twenty births a second, each living 0.5 seconds, settle at 20 * 0.5 = 10 alive; the margin
    // covers one just born or just dying.
    EXPECT_NEAR(instance->GetParticleCount(), 10, 1);
    int last = instance->GetParticleCount();
    // With births ending at 0.99, the last particle is gone by about 1.49, so the loop has to run
    // past that for the zero below.
    for (float t = 1.05f; t < 1.6f; t += 0.05f) {
        clock.RunTo(t, 0.99f);
        EXPECT_LE(instance->GetParticleCount(), last) << "at " << t;
        last = instance->GetParticleCount();
    }
    EXPECT_EQ(last, 0);
    clock.RunTo(2.0f, 2.0f);
    EXPECT_GT(instance->GetParticleCount(), 0) << "emission starts again";
}

TEST_F(KitSimulation, ParticlesBornDuringAMoveStartAlongIt)
{
    const FilePtr file = Load(Pyro(Emitter(R"(rate="100")", R"(<life value="10"/>)")));
    const InstancePtr instance = Start(file);
    ASSERT_NE(instance, nullptr);
    Clock clock(*instance);
    clock.RunTo(0.05f, 1);
    clock.x = 100;
    clock.RunTo(0.1f, 1);
    // The set merges equal positions: five births before the jump share one x, and five during it
    // should each have their own, which makes 6.
    std::set<float> xs;
    for (const auto& quad : Drawn(device, *instance)) {
        xs.insert(quad.CentreX());
    }
    ASSERT_EQ(instance->GetParticleCount(), 10);
    EXPECT_GE(xs.size(), 6u);
    EXPECT_GE(*xs.begin(), 0.0f);
    EXPECT_LE(*xs.rbegin(), 100.0f);
}

} // namespace
} // namespace kittest
