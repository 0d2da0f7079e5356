/*
 * Checks ParticleEffect and ParticleLibrary against a fake particle kit that records what is asked
 * of it, and against the real kit for files it cannot load. An effect gets its file from the
 * library in ParticleLibrary::Instance, which must therefore be set before an effect is made. The
 * library counts the users of a file and drops unused ones in CollectUnused. The fake file and its
 * instances write into one KitLog owned by FakeKit, so the kit has to outlive them.
 */
#include <gtest/gtest.h>

#include "engine/EngineFolderTest.h"
#include "engine/particles/ParticleKit.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/ParticleEffect.h"
#include "framework/media/ParticleLibrary.h"
#include "particlekit/include/PyroParticles.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace PyroParticles;

// What the effects asked of the kit, in order.
struct KitLog {
    struct Step {
        char op; // 'A'dvance or 'E'mit
        float time, step, x, y;
        bool emitting;
    };
    std::vector<std::string> loads;
    std::vector<Step> steps;
    std::vector<std::array<float, 12>> transforms;
    std::vector<int> instanceNumbers;
    int prepares = 0, unloads = 0, filesDeleted = 0;
};

class FakeInstance : public IEffectInstance {
public:
    explicit FakeInstance(KitLog& log) : log_(log) {}
    void Advance(float time, float step) override
    {
        log_.steps.push_back({'A', time, step, 0, 0, false});
    }
    void Emit(float time, float step, float x, float y, float, bool emitting) override
    {
        log_.steps.push_back({'E', time, step, x, y, emitting});
    }
    void SetTransform(const float matrix[12]) override
    {
        // The values are copied, because the pointer need not stay valid after the call.
        std::array<float, 12> copy{};
        std::copy(matrix, matrix + 12, copy.begin());
        log_.transforms.push_back(copy);
    }
    void SetColor(float, float, float, float) override {}
    int GetParticleCount() const override { return 0; }
    void Render() override {}

private:
    KitLog& log_;
};

class FakeEmitter : public IEmitter {
public:
    // A number unlike the emitter's index 0, so that the tests can tell whether the number or the
    // index reaches CreateInstance.
    int GetNumber() const override { return 7; }
};

class FakeFile : public IEffectFile {
public:
    explicit FakeFile(KitLog& log) : log_(log) {}
    ~FakeFile() override { ++log_.filesDeleted; }
    void Prepare() override { ++log_.prepares; }
    // Index 0 alone has an emitter. It is a member of the file, so the pointer lasts as long as
    // the file does.
    IEmitter* GetEmitter(int index) override { return index == 0 ? &emitter_ : nullptr; }
    IEffectInstance* CreateInstance(int number) override
    {
        log_.instanceNumbers.push_back(number);
        // Handed over to the caller, as the file keeps no pointer to it.
        return new FakeInstance(log_);
    }
    void Unload() override { ++log_.unloads; }

private:
    KitLog& log_;
    FakeEmitter emitter_;
};

class FakeKit : public ILibrary {
public:
    void SetDevice(PyroGraphics::IDevice*, int) override {}
    void Shutdown() override {}
    IEffectFile* LoadEffectFile(const char* path) override
    {
        log.loads.emplace_back(path);
        return new FakeFile(log);
    }
    const char* GetLastErrorText() const override { return ""; }

    KitLog log;
};

class ParticleEffects : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        ParticleLibrary::Instance = &library;
    }
    void TearDown() override
    {
        // The effects of a test are local and gone by now, so this lets go of the files while the
        // library can still be reached through Instance.
        library.CollectUnused();
        ParticleLibrary::Instance = nullptr;
        EngineFolderTest::TearDown();
    }

    EngineRef<ParticleEffect> Make(const char* name)
    {
        return EngineRef<ParticleEffect>(new ParticleEffect(name));
    }

    // Declared before the library and so destroyed after it: a file deleted late still counts
    // itself in the kit's log.
    FakeKit kit;
    ParticleLibrary library{&kit};
};

TEST_F(ParticleEffects, NamesDifferingInCaseOrSeparatorShareOneCountedFile)
{
    EngineRef<ParticleEffect> a = Make("Data\\Particles\\Smoke.PYRO");
    EngineRef<ParticleEffect> b = Make("data/particles/smoke.pyro");
    // One load, under the name in lower case with forward slashes.
    EXPECT_EQ(kit.log.loads, std::vector<std::string>{"data/particles/smoke.pyro"});
    EXPECT_EQ(a->file, b->file);
    EXPECT_NE(a->instance, b->instance);
    // The name asked for is brought to the same form, so its capitals do not matter.
    EXPECT_EQ(library.UseCount("DATA/particles/smoke.pyro"), 2);
    // Each effect prepares the file, although they share it, and asks for an instance by the
    // emitter's number 7.
    EXPECT_EQ(kit.log.prepares, 2);
    EXPECT_EQ(kit.log.instanceNumbers, (std::vector<int>{7, 7}));
}

TEST_F(ParticleEffects, CollectionUnloadsOnlyUnusedFiles)
{
    EngineRef<ParticleEffect> kept = Make("rain.pyro");
    EngineRef<ParticleEffect> other = Make("RAIN.pyro");
    EngineRef<ParticleEffect> gone = Make("dust.pyro");
    other.Release();
    gone.Release();
    // 0 means the file is held but unused; after the collection the count is -1, as for a name the
    // library does not hold.
    EXPECT_EQ(library.UseCount("dust.pyro"), 0);
    EXPECT_EQ(kit.log.unloads, 0);

    library.CollectUnused();
    EXPECT_EQ(kit.log.unloads, 1);
    EXPECT_EQ(kit.log.filesDeleted, 1);
    EXPECT_EQ(library.UseCount("dust.pyro"), -1);
    // Two effects used this file and one was released, so the collection has to leave it alone.
    EXPECT_EQ(library.UseCount("rain.pyro"), 1);

    kept.Release();
    library.CollectUnused();
    EXPECT_EQ(kit.log.filesDeleted, 2);
    EXPECT_EQ(library.UseCount("rain.pyro"), -1);
}

TEST_F(ParticleEffects, UpdateRunsSubStepsOfAtMostAFiftiethAndEmitsUntilTheGivenTime)
{
    struct Case {
        float emitUntil;
        std::array<bool, 3> emitting;
    };
    // The sub-steps start at 0, 0.05 and 0.1. One that starts exactly at emitUntil still emits, so
    // 0.05 allows two of them, while -1 lies before the first.
    for (const Case& c : {Case{1.0f, {true, true, true}}, Case{0.05f, {true, true, false}},
                          Case{-1.0f, {false, false, false}}}) {
        // The log belongs to the fixture and would otherwise still hold the steps of the previous
        // case.
        kit.log.steps.clear();
        EngineRef<ParticleEffect> effect = Make("sparks.pyro");
        effect->x = 3;
        effect->y = 4;
        effect->Update(0.12f, c.emitUntil);
        EXPECT_EQ(effect->time, 0.12f);
        // Three sub-steps, each an Advance followed by an Emit with the same time and length.
        ASSERT_EQ(kit.log.steps.size(), 6u);
        // 0.12 is split into 0.05, 0.05 and the remaining 0.02.
        const float starts[3] = {0.0f, 0.05f, 0.1f}, steps[3] = {0.05f, 0.05f, 0.02f};
        for (size_t i = 0; i < 3; ++i) {
            const KitLog::Step& advance = kit.log.steps[2 * i];
            const KitLog::Step& emit = kit.log.steps[2 * i + 1];
            EXPECT_EQ(advance.op, 'A');
            EXPECT_EQ(emit.op, 'E');
            EXPECT_NEAR(advance.time, starts[i], 1e-6);
            EXPECT_NEAR(advance.step, steps[i], 1e-6);
            EXPECT_EQ(emit.time, advance.time);
            EXPECT_EQ(emit.step, advance.step);
            EXPECT_EQ(emit.x, 3);
            EXPECT_EQ(emit.y, 4);
            EXPECT_EQ(emit.emitting, c.emitting[i]) << c.emitUntil << " step " << i;
        }
    }
}

TEST_F(ParticleEffects, UpdateBackwardsOnlySetsTheTime)
{
    EngineRef<ParticleEffect> effect = Make("sparks.pyro");
    effect->Update(0.12f, 1.0f);
    // Forgets the steps of the forward update, so that what is found below could only come from
    // going back.
    kit.log.steps.clear();
    effect->Update(0.06f, 1.0f);
    EXPECT_TRUE(kit.log.steps.empty());
    EXPECT_EQ(effect->time, 0.06f);
}

TEST_F(ParticleEffects, ResetTransformGivesTheIdentityOnlyAfterAnOwnTransform)
{
    EngineRef<ParticleEffect> effect = Make("sparks.pyro");
    effect->ResetTransform();
    EXPECT_TRUE(kit.log.transforms.empty());

    // Set by hand, as if the effect had been given its own transform. The first reset sends the
    // identity and clears the flag, so the second sends nothing.
    effect->transformSet = true;
    effect->ResetTransform();
    effect->ResetTransform();
    ASSERT_EQ(kit.log.transforms.size(), 1u);
    // Three rows of four, with the ones at places 0, 5 and 10.
    EXPECT_EQ(kit.log.transforms[0], (std::array<float, 12>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}));
    EXPECT_FALSE(effect->transformSet);
}

// An effect without an instance still keeps its time and its file's count.
void ExpectSilent(ParticleEffect& effect)
{
    EXPECT_EQ(effect.instance, nullptr);
    // With the flag set, the reset would reach for the instance, which is null here.
    effect.transformSet = true;
    effect.ResetTransform();
    effect.Update(0.3f, 1.0f);
    EXPECT_EQ(effect.time, 0.3f);
}

TEST(ParticleEffectsSilent, WithoutTheKit)
{
    ParticleLibrary library(nullptr);
    ParticleLibrary::Instance = &library;
    {
        EngineRef<ParticleEffect> effect(new ParticleEffect("smoke.pyro"));
        ExpectSilent(*effect.Get());
        EXPECT_EQ(library.UseCount("smoke.pyro"), 1);
    }
    library.CollectUnused();
    EXPECT_EQ(library.UseCount("smoke.pyro"), -1);
    ParticleLibrary::Instance = nullptr;
}

class RealKit : public EngineFolderTest {
protected:
    void TearDown() override
    {
        // The test's own ParticleLibrary is a local and already gone here, so nothing holds on to
        // the kit when it is freed.
        grFreeParticleLibrary();
        EngineFolderTest::TearDown();
    }
};

TEST_F(RealKit, EffectFilesTheKitCannotLoadGiveSilentEffects)
{
    // These checks leave the test when they fail, so they come before Instance is set to a local
    // object.
    ASSERT_TRUE(grLoadParticleLibraryFile(PYRO_TEST_LIBRARY_PATH));
    ASSERT_NE(grGetParticleLibrary(), nullptr);
    // The temporary stream closes at the end of the statement, so the cut-off text is on disk
    // before the kit reads it.
    std::ofstream(work / "broken.pyro") << "<pyro version=\"1\"><emitter";
    ParticleLibrary library(grGetParticleLibrary());
    ParticleLibrary::Instance = &library;
    for (const char* name : {"broken.pyro", "missing.pyro"}) {
        EngineRef<ParticleEffect> effect(new ParticleEffect(name));
        // Unlike the fake kit, which gives a file for any path, a failed load leaves the effect
        // without file and instance, yet its time must go on.
        EXPECT_EQ(effect->file, nullptr) << name;
        ExpectSilent(*effect.Get());
    }
    library.CollectUnused();
    ParticleLibrary::Instance = nullptr;
}

} // namespace
