#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

namespace content {

// Straight (not premultiplied) RGBA bytes of a cairo ARGB32 surface, rows top
// first.
std::vector<uint8_t> StraightRgba(cairo_surface_t* surface);

// 8-bit PNG: RGB when every pixel is opaque, else RGBA.
void WritePng(cairo_surface_t* surface, const std::string& path);
void WritePng(int width, int height, const std::vector<uint8_t>& rgba, const std::string& path);

// Baseline JPEG of an opaque picture at the given quality (1 to 100).
void WriteJpeg(cairo_surface_t* surface, const std::string& path, int quality);

// Uncompressed 32-bit true-colour TGA with 8 alpha bits: straight blue,
// green, red, alpha, rows stored from the bottom (the format's default).
void WriteTga(cairo_surface_t* surface, const std::string& path);

// The hit mask: one bit per pixel, set where the pixel is at least half
// opaque; pixel (x, y) is bit x + width * y counted from the low bit of each
// byte, rows not padded, no header.
std::vector<uint8_t> HitMask(cairo_surface_t* surface);

// Icon container (.ico, or .cur with the hot spot given) holding one 32-bit
// bitmap per surface, with its AND mask.
void WriteIconFile(const std::vector<cairo_surface_t*>& images, const std::string& path,
                   bool cursor, int hotX, int hotY);

} // namespace content
