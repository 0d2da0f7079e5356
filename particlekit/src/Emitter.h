#pragma once

#include "EmitterParams.h"
#include "PyroParticles.h"

#include <cstddef>

namespace PyroParticles {

// An emitter of a loaded effect file, with the index of its picture there.
class Emitter final : public IEmitter {
public:
    Emitter(EmitterParams params, int number, std::size_t picture)
        : m_params(std::move(params)), m_number(number), m_picture(picture)
    {
    }

    int GetNumber() const override { return m_number; }
    const EmitterParams& Params() const { return m_params; }
    std::size_t Picture() const { return m_picture; }

private:
    EmitterParams m_params;
    int m_number;
    std::size_t m_picture;
};

} // namespace PyroParticles
