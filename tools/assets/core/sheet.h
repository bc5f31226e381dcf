// The contact sheet: every picture and sprite frame of a data set with its name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/assets.h"

namespace assets {

// Draws the pictures and frames of `files` (the bytes of each manifest entry, in
// manifest order) scaled into cells, and writes the sheet as a PNG file.
bool WriteSheet(const std::string& png_path, const std::vector<Entry>& manifest,
                const std::vector<std::vector<uint8_t>>& files, std::string* error);

// Writes every picture and sprite frame of `files` as DIR/<file name>[.<offset>].png.
bool WritePreviews(const std::string& dir, const std::vector<Entry>& manifest,
                   const std::vector<std::vector<uint8_t>>& files, std::string* error);

// An indexed image as a true-colour canvas in the game palette (colour 60 of sprites
// shown as a checker so that transparency is visible).
void PaintImage(const Image& image, bool sprite, Canvas& canvas);

// Paints `picture` into `cr` with its top left at (x, y), scaled by `scale`: with
// smoothing, or pixel by pixel (nearest) when `smooth` is false.
void PaintCanvas(cairo_t* cr, const Canvas& picture, double x, double y, double scale, bool smooth);

}  // namespace assets
