// The scene the drawing benchmarks share: 5,000 cells of 32 × 32 from one
// 512 × 512 atlas on a 1,024 × 768 screen, and the same quads drawn by raw
// OpenGL on the current context (one vertex buffer filled each frame, one
// draw call, one swap) as the baseline the engine's path is held against.
// Both sides finish each frame before the next: a swap on the offscreen
// driver does not wait for the rasteriser, so without it the baseline would
// time only the submission while the engine's present, which reads its back
// buffer, waits for the drawing.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace quadscene {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kQuads = 5000;
constexpr int kAtlas = 512;
constexpr int kCell = 32;

struct Cell {
    int x, y;         // on the screen
    int cellX, cellY; // in the atlas
};

// A8R8G8B8: alpha ramps inside each cell, colour across the atlas.
inline uint32_t AtlasPixel(int x, int y)
{
    const auto alpha = static_cast<uint32_t>((x % kCell) * (y % kCell)) % 256;
    return alpha << 24 | static_cast<uint32_t>(x * 7 & 0xFF) << 16 |
           static_cast<uint32_t>(y * 5 & 0xFF) << 8 | 0x40;
}

inline std::vector<Cell> PlaceCells()
{
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    constexpr int kCells = kAtlas / kCell;
    std::vector<Cell> cells(kQuads);
    for (Cell& cell : cells) {
        cell = {next(kWidth - kCell), next(kHeight - kCell), next(kCells) * kCell,
                next(kCells) * kCell};
    }
    return cells;
}

class GlBaseline {
public:
    explicit GlBaseline(const std::vector<Cell>& cells) : m_cells(cells) {}
    GlBaseline(const GlBaseline&) = delete;
    GlBaseline& operator=(const GlBaseline&) = delete;

    ~GlBaseline()
    {
        glBindVertexArray(0);
        glUseProgram(0);
        glDeleteVertexArrays(1, &m_vertexArray);
        glDeleteBuffers(1, &m_vertices);
        glDeleteBuffers(1, &m_indices);
        glDeleteTextures(1, &m_texture);
        glDeleteProgram(m_program);
    }

    bool Open()
    {
        m_window = SDL_GL_GetCurrentWindow();
        m_program = Program();
        if (m_window == nullptr || m_program == 0) {
            return false;
        }
        MakeTexture();
        MakeBuffers();
        return glGetError() == GL_NO_ERROR;
    }

    // Milliseconds per frame over frames frames, after a few to warm up.
    double FrameMs(int frames)
    {
        for (int i = 0; i < 3; ++i) {
            DrawFrame();
        }
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            DrawFrame();
        }
        const auto elapsed = std::chrono::steady_clock::now() - start;
        return std::chrono::duration<double, std::milli>(elapsed).count() / frames;
    }

private:
    struct Vertex {
        float x, y, u, v;
    };

    static GLuint Shader(GLenum kind, const char* source)
    {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint compiled = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        return compiled == GL_TRUE ? shader : (glDeleteShader(shader), 0u);
    }

    static GLuint Program()
    {
        const GLuint vertex = Shader(GL_VERTEX_SHADER, R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
out vec2 vTexCoord;
void main()
{
    gl_Position = vec4(aPosition.x / 512.0 - 1.0, 1.0 - aPosition.y / 384.0, 0.0, 1.0);
    vTexCoord = aTexCoord;
})");
        const GLuint fragment = Shader(GL_FRAGMENT_SHADER, R"(#version 330 core
uniform sampler2D uAtlas;
in vec2 vTexCoord;
out vec4 fragColor;
void main()
{
    fragColor = texture(uAtlas, vTexCoord);
})");
        GLuint program = 0;
        if (vertex != 0 && fragment != 0) {
            program = glCreateProgram();
            glAttachShader(program, vertex);
            glAttachShader(program, fragment);
            glLinkProgram(program);
            GLint linked = GL_FALSE;
            glGetProgramiv(program, GL_LINK_STATUS, &linked);
            program = linked == GL_TRUE ? program : (glDeleteProgram(program), 0u);
        }
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return program;
    }

    void MakeTexture()
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(kAtlas) * kAtlas);
        for (int y = 0; y < kAtlas; ++y) {
            for (int x = 0; x < kAtlas; ++x) {
                pixels[static_cast<size_t>(y * kAtlas + x)] = AtlasPixel(x, y);
            }
        }
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlas, kAtlas, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void MakeBuffers()
    {
        glGenVertexArrays(1, &m_vertexArray);
        glBindVertexArray(m_vertexArray);
        glGenBuffers(1, &m_vertices);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        std::vector<uint16_t> indices;
        indices.reserve(6 * static_cast<size_t>(kQuads));
        for (int q = 0; q < kQuads; ++q) {
            const auto first = static_cast<uint16_t>(4 * q);
            for (const int corner : {0, 1, 2, 2, 1, 3}) {
                indices.push_back(static_cast<uint16_t>(first + corner));
            }
        }
        glGenBuffers(1, &m_indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                     GL_STATIC_DRAW);
        m_staging.resize(4 * static_cast<size_t>(kQuads));
    }

    void FillVertices()
    {
        constexpr float kSize = kCell;
        constexpr float kTexel = static_cast<float>(kCell) / kAtlas;
        Vertex* v = m_staging.data();
        for (const Cell& cell : m_cells) {
            const auto x = static_cast<float>(cell.x);
            const auto y = static_cast<float>(cell.y);
            const float u = static_cast<float>(cell.cellX) / kAtlas;
            const float t = static_cast<float>(cell.cellY) / kAtlas;
            v[0] = {x, y, u, t};
            v[1] = {x + kSize, y, u + kTexel, t};
            v[2] = {x, y + kSize, u, t + kTexel};
            v[3] = {x + kSize, y + kSize, u + kTexel, t + kTexel};
            v += 4;
        }
    }

    void DrawFrame()
    {
        FillVertices();
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(m_window, &width, &height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_CULL_FACE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(m_program);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        const auto bytes = static_cast<GLsizeiptr>(m_staging.size() * sizeof(Vertex));
        // A new store each frame, so the driver need not wait for the last draw.
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, m_staging.data());
        glDrawElements(GL_TRIANGLES, 6 * kQuads, GL_UNSIGNED_SHORT, nullptr);
        SDL_GL_SwapWindow(m_window);
        glFinish();
    }

    const std::vector<Cell>& m_cells;
    std::vector<Vertex> m_staging;
    SDL_Window* m_window = nullptr;
    GLuint m_program = 0;
    GLuint m_texture = 0;
    GLuint m_vertexArray = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
};

// Times the engine's frames under state, then the baseline's on the same
// context, and reports both with their ratio.
template <class Scene> void RunAgainstBaseline(benchmark::State& state, Scene& scene)
{
    scene.DrawFrame();
    const uint64_t draws = scene.DrawCalls();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scene.DrawFrame();
        glFinish();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(state.iterations());
    const double frameMs = std::chrono::duration<double, std::milli>(elapsed).count() / frames;
    state.counters["draws_per_frame"] = static_cast<double>(scene.DrawCalls() - draws) / frames;
    state.counters["quads_per_frame"] = kQuads;
    state.counters["frame_ms"] = frameMs;
    GlBaseline baseline(scene.Cells());
    if (!baseline.Open()) {
        state.SkipWithError("the raw OpenGL baseline could not be set up");
        return;
    }
    const double baselineMs = baseline.FrameMs(static_cast<int>(state.iterations()));
    state.counters["gl_baseline_ms"] = baselineMs;
    state.counters["ratio"] = frameMs / baselineMs;
}

} // namespace quadscene
