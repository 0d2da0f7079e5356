#pragma once

#include <cstddef>
#include <cstdint>

// Width and height from the start of a PNG file (stb_image's probe).
bool ProbePngSize(const uint8_t* data, size_t size, int& width, int& height);
