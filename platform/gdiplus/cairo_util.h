#pragma once
// Small bridges between the layer's types and Cairo.
#include <cairo.h>

#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/path.h"
#include "platform/gdiplus/types.h"

namespace Gdiplus::detail {

// Appends the path's figures to the context's current path (open figures stay open).
void EmitPath(cairo_t* cr, const GraphicsPath& path);
cairo_fill_rule_t FillRule(FillMode mode);
inline cairo_antialias_t Antialias(bool on) { return on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE; }
cairo_matrix_t ToCairo(const Matrix& m);
// Finite and invertible, so Cairo accepts it without entering an error state.
bool UsableMatrix(const cairo_matrix_t& m);
cairo_pattern_t* ColorPattern(Color c);
void AddColorStop(cairo_pattern_t* pattern, double offset, Color c);
// A new ARGB32 surface, fully transparent (Cairo zero-fills it), or nullptr when it cannot be made.
// An RGB24 one tells Cairo that every pixel is opaque, which lets it composite faster.
cairo_surface_t* NewImageSurface(int w, int h, cairo_format_t format = CAIRO_FORMAT_ARGB32);
// The same without clearing, for images whose every pixel is about to be written.
cairo_surface_t* NewUnclearedImageSurface(int w, int h, cairo_format_t format);
// Marks an ARGB32 image whose every pixel is opaque. Filling with it replaces the target's pixels
// through the coverage, which is what drawing over them does, and Cairo does that faster.
void MarkOpaque(cairo_surface_t* image);
// True when the pattern is a marked image.
bool OpaqueImagePattern(cairo_pattern_t* pattern);
// A source over the target's device pixels from an image of the pixels from (x0, y0) on; takes
// over the caller's reference to the image.
cairo_pattern_t* DevicePattern(cairo_surface_t* image, int x0, int y0);
// A new ARGB32 surface holding the given part of src (which must lie inside it), or nullptr.
cairo_surface_t* CopySurface(cairo_surface_t* src, int x, int y, int w, int h);

}  // namespace Gdiplus::detail
