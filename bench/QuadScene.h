// The scene the drawing benchmarks share: 5,000 cells of 32 × 32 from one
// 512 × 512 atlas on a 1,024 × 768 screen, and the same quads drawn by raw
// OpenGL on the same window and driver (one vertex buffer filled each frame,
// one draw call, one swap) as the baselines the engine's path is held
// against. The first baseline draws into a back buffer of its own with the
// rows from the top, as the device keeps its back buffer, and copies it into
// the window to present, as the device must; the second draws straight into
// the window. Every side finishes each frame before the next: a swap on the
// offscreen driver does not wait for the rasteriser, so without it a
// baseline would time only the submission while the engine's present, which
// reads its back buffer, waits for the drawing. Each baseline has a GL
// context of its own, so that the frames of all three sides can take turns
// without touching each other's state: they then meet the same load from
// whatever else runs on the machine, and a ratio is the median of the
// ratios of the frames taken in turn.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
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

// The wall time and the processor time of all the process's threads (the
// driver's rasteriser threads among them) of one frame, in milliseconds.
struct FrameTimes {
    double wallMs = 0.0;
    double cpuMs = 0.0;
};

inline double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Draws one frame with `draw` and finishes it.
template <class Draw> FrameTimes TimeFrame(Draw&& draw)
{
    const auto wall = std::chrono::steady_clock::now();
    const double cpu = ProcessCpuMs();
    draw();
    glFinish();
    const auto elapsed = std::chrono::steady_clock::now() - wall;
    return {std::chrono::duration<double, std::milli>(elapsed).count(), ProcessCpuMs() - cpu};
}

enum class Presentation { BackBuffer, Window };

class GlBaseline {
public:
    GlBaseline(const std::vector<Cell>& cells, Presentation presentation)
        : m_cells(cells), m_presentation(presentation)
    {
    }
    GlBaseline(const GlBaseline&) = delete;
    GlBaseline& operator=(const GlBaseline&) = delete;

    ~GlBaseline()
    {
        if (m_context == nullptr) {
            return;
        }
        SDL_GL_MakeCurrent(m_window, m_context);
        glBindVertexArray(0);
        glUseProgram(0);
        glDeleteVertexArrays(1, &m_vertexArray);
        glDeleteBuffers(1, &m_vertices);
        glDeleteBuffers(1, &m_indices);
        glDeleteTextures(1, &m_texture);
        glDeleteProgram(m_program);
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_backBuffer);
        SDL_GL_MakeCurrent(m_window, m_callerContext);
        SDL_GL_DeleteContext(m_context);
    }

    // A context of its own on the current window; the caller's context stays
    // current.
    bool Open()
    {
        m_window = SDL_GL_GetCurrentWindow();
        m_callerContext = SDL_GL_GetCurrentContext();
        m_context = m_window != nullptr ? SDL_GL_CreateContext(m_window) : nullptr;
        if (m_context == nullptr) {
            return false;
        }
        m_program = Program();
        if (m_program != 0) {
            MakeTexture();
            MakeBuffers();
            MakeBackBuffer();
        }
        const bool ready = m_program != 0 && glGetError() == GL_NO_ERROR;
        SDL_GL_MakeCurrent(m_window, m_callerContext);
        return ready;
    }

    // One frame on the baseline's context, the caller's current again after.
    FrameTimes Frame()
    {
        SDL_GL_MakeCurrent(m_window, m_context);
        const FrameTimes times = TimeFrame([this] { DrawFrame(); });
        SDL_GL_MakeCurrent(m_window, m_callerContext);
        return times;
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

    // uRowsUp is 1 for the window, whose rows run bottom up, and -1 for a
    // back buffer whose rows run from the top.
    static GLuint Program()
    {
        const GLuint vertex = Shader(GL_VERTEX_SHADER, R"(#version 330 core
uniform float uRowsUp;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
out vec2 vTexCoord;
void main()
{
    gl_Position =
        vec4(aPosition.x / 512.0 - 1.0, uRowsUp * (1.0 - aPosition.y / 384.0), 0.0, 1.0);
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

    void MakeBackBuffer()
    {
        const bool window = m_presentation == Presentation::Window;
        glUseProgram(m_program);
        glUniform1f(glGetUniformLocation(m_program, "uRowsUp"), window ? 1.0f : -1.0f);
        if (window) {
            return;
        }
        // X8R8G8B8, the format of the devices' back buffers here.
        glGenRenderbuffers(1, &m_backBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_backBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, kWidth, kHeight);
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  m_backBuffer);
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
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glViewport(0, 0, kWidth, kHeight);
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
        if (m_framebuffer != 0) {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, kWidth, kHeight, 0, kHeight, kWidth, 0, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
        SDL_GL_SwapWindow(m_window);
    }

    const std::vector<Cell>& m_cells;
    Presentation m_presentation;
    std::vector<Vertex> m_staging;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_callerContext = nullptr;
    SDL_GLContext m_context = nullptr;
    GLuint m_program = 0;
    GLuint m_texture = 0;
    GLuint m_vertexArray = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
    GLuint m_backBuffer = 0;
    GLuint m_framebuffer = 0; // 0: the window
};

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2.0;
}

// The engine's frames against one baseline's, taken in turn.
class Comparison {
public:
    void Add(const FrameTimes& engine, const FrameTimes& raw)
    {
        m_rawWallMs += raw.wallMs;
        m_rawCpuMs += raw.cpuMs;
        m_wallRatios.push_back(engine.wallMs / raw.wallMs);
        m_cpuRatios.push_back(engine.cpuMs / raw.cpuMs);
    }

    void Report(benchmark::State& state, const std::string& prefix) const
    {
        const auto frames = static_cast<double>(m_wallRatios.size());
        state.counters[prefix + "baseline_ms"] = m_rawWallMs / frames;
        state.counters[prefix + "baseline_cpu_ms"] = m_rawCpuMs / frames;
        state.counters[prefix + "ratio"] = Median(m_wallRatios);
        state.counters[prefix + "cpu_ratio"] = Median(m_cpuRatios);
    }

private:
    double m_rawWallMs = 0.0;
    double m_rawCpuMs = 0.0;
    std::vector<double> m_wallRatios;
    std::vector<double> m_cpuRatios;
};

// Times the engine's frames under state, each followed by one of each
// baseline's, and reports the mean frame times, wall and processor, with
// the ratios: `ratio` against the baseline that presents from a back buffer,
// `window_ratio` against the one that draws into the window.
template <class Scene> void RunAgainstBaseline(benchmark::State& state, Scene& scene)
{
    GlBaseline backBuffer(scene.Cells(), Presentation::BackBuffer);
    GlBaseline window(scene.Cells(), Presentation::Window);
    if (!backBuffer.Open() || !window.Open()) {
        state.SkipWithError("the raw OpenGL baselines could not be set up");
        return;
    }
    const auto engineFrame = [&scene] { return TimeFrame([&scene] { scene.DrawFrame(); }); };
    for (int i = 0; i < 3; ++i) {
        engineFrame();
        backBuffer.Frame();
        window.Frame();
    }
    const uint64_t draws = scene.DrawCalls();
    FrameTimes engineSum;
    Comparison againstBackBuffer;
    Comparison againstWindow;
    for (auto _ : state) {
        const FrameTimes engine = engineFrame();
        engineSum = {engineSum.wallMs + engine.wallMs, engineSum.cpuMs + engine.cpuMs};
        againstBackBuffer.Add(engine, backBuffer.Frame());
        againstWindow.Add(engine, window.Frame());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["draws_per_frame"] = static_cast<double>(scene.DrawCalls() - draws) / frames;
    state.counters["quads_per_frame"] = kQuads;
    state.counters["frame_ms"] = engineSum.wallMs / frames;
    state.counters["frame_cpu_ms"] = engineSum.cpuMs / frames;
    againstBackBuffer.Report(state, "");
    againstWindow.Report(state, "window_");
}

} // namespace quadscene
