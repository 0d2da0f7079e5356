#pragma once

// A particle kit that simulates nothing: every effect file loads, and each
// instance records what the game hands it (emission, transform, colour,
// renders) and reports as many live particles as a test sets.

#include "framework/media/ParticleLibrary.h"
#include "particlekit/include/PyroParticles.h"

#include <array>
#include <memory>
#include <vector>

namespace leveltest {

struct FakeEmitterState {
    bool lastEmitting = false;
    int emits = 0;
    int live = 1;
    int renders = 0;
    std::array<float, 12> transform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    std::array<float, 4> colour{1, 1, 1, 1};
    bool deleted = false;
};

class FakeParticleKit : public PyroParticles::ILibrary {
public:
    // One state per instance made, in creation order; they outlive their
    // instances.
    std::vector<std::shared_ptr<FakeEmitterState>> emitters;

    void SetDevice(PyroParticles::PyroGraphics::IDevice*, int) override {}
    void Shutdown() override {}
    PyroParticles::IEffectFile* LoadEffectFile(const char*) override { return new File(*this); }
    const char* GetLastErrorText() const override { return ""; }

private:
    class Instance : public PyroParticles::IEffectInstance {
    public:
        explicit Instance(std::shared_ptr<FakeEmitterState> state) : state_(std::move(state)) {}
        ~Instance() override { state_->deleted = true; }
        void Advance(float, float) override {}
        void Emit(float, float, float, float, float, bool emitting) override
        {
            state_->lastEmitting = emitting;
            ++state_->emits;
        }
        void SetTransform(const float matrix[12]) override
        {
            std::copy(matrix, matrix + 12, state_->transform.begin());
        }
        void SetColor(float r, float g, float b, float a) override
        {
            state_->colour = {r, g, b, a};
        }
        int GetParticleCount() const override { return state_->live; }
        void Render() override { ++state_->renders; }

    private:
        std::shared_ptr<FakeEmitterState> state_;
    };

    class Emitter : public PyroParticles::IEmitter {
    public:
        int GetNumber() const override { return 0; }
    };

    class File : public PyroParticles::IEffectFile {
    public:
        explicit File(FakeParticleKit& kit) : kit_(kit) {}
        void Prepare() override {}
        PyroParticles::IEmitter* GetEmitter(int) override { return &emitter_; }
        PyroParticles::IEffectInstance* CreateInstance(int) override
        {
            kit_.emitters.push_back(std::make_shared<FakeEmitterState>());
            return new Instance(kit_.emitters.back());
        }
        void Unload() override {}

    private:
        FakeParticleKit& kit_;
        Emitter emitter_;
    };
};

// Puts a library over the fake kit in the game's place while it lives.
class FakeParticleLibrary {
public:
    FakeParticleLibrary() : saved_(ParticleLibrary::Instance)
    {
        ParticleLibrary::Instance = &library_;
    }
    ~FakeParticleLibrary()
    {
        library_.CollectUnused();
        ParticleLibrary::Instance = saved_;
    }
    FakeParticleLibrary(const FakeParticleLibrary&) = delete;
    FakeParticleLibrary& operator=(const FakeParticleLibrary&) = delete;

    FakeParticleKit kit;

private:
    ParticleLibrary* saved_;
    ParticleLibrary library_{&kit};
};

} // namespace leveltest
