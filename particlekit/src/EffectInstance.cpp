/*
 * Runs one effect by passing each call on to one run per emitter. Advance and Emit change the
 * particles, while the transform and colour are only stored and take effect in Render. Render
 * builds the quads of each emitter and hands them to the library with that emitter's texture and
 * blending.
 */
#include "EffectInstance.h"

#include "EffectFile.h"
#include "Library.h"

#include <algorithm>

namespace PyroParticles {

EffectInstance::EffectInstance(const EffectFile& file, uint64_t seed) : m_file(file), m_random(seed)
{
    for (const Emitter& emitter : file.Emitters()) {
        m_runs.emplace_back(emitter.Params());
    }
}

void EffectInstance::Advance(float time, float step)
{
    for (EmitterRun& run : m_runs) {
        run.Advance(step);
    }
}

void EffectInstance::Emit(float time, float step, float x, float y, float z, bool emitting)
{
    // The runs draw from one random generator in turn, so their order affects which values each
    // gets and must stay fixed for repeatable results.
    for (EmitterRun& run : m_runs) {
        run.Emit(step, x, y, emitting, m_random);
    }
}

void EffectInstance::SetTransform(const float matrix[12])
{
    std::copy(matrix, matrix + 12, m_transform);
}

void EffectInstance::SetColor(float red, float green, float blue, float alpha)
{
    m_colour[0] = red;
    m_colour[1] = green;
    m_colour[2] = blue;
    m_colour[3] = alpha;
}

int EffectInstance::GetParticleCount() const
{
    int count = 0;
    for (const EmitterRun& run : m_runs) {
        count += run.Count();
    }
    return count;
}

void EffectInstance::Render()
{
    const std::vector<Emitter>& emitters = m_file.Emitters();
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        PyroGraphics::ITexture* texture = m_file.TextureOf(emitters[i]);
        // Until the file is prepared there is no texture: the particles are not drawn, but they
        // still age and move.
        if (m_runs[i].Count() == 0 || !texture) {
            continue;
        }
        // Emptied for each emitter, because texture and blending can differ between them and each
        // needs its own draw call.
        m_vertices.clear();
        m_runs[i].AppendQuads(m_transform, m_colour, m_vertices);
        const EmitterParams& params = emitters[i].Params();
        m_file.GetLibrary().DrawQuads(texture, params.blendSource, params.blendDestination,
                                      m_vertices);
    }
}

} // namespace PyroParticles
