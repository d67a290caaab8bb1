#pragma once
// What the gallery and the new-element window share: their picture list and variant strip made
// from the catalogue skins, and the strip filled with an entry's variants.
#include "catalog/subtype_control.h"
#include "catalog/type_control.h"
#include "entries/atom_base.h"

// The strip across the parent's width ending at bottom, as high as its skin (PNG 211), with the
// frames of PNG 216 and 217; returns its height.
int CreateVariantStrip(CSubTypeControl& strip, CWnd* parent, int width, int bottom, int itemWidth, int itemHeight);
// The list over the rectangle with the frames of PNG 214 and 215.
void CreatePictureList(CTypeControl& list, CWnd* parent, const RECT& rect, int itemWidth, int itemHeight);
// Empties the strip and adds every variant of the entry, rendered at width x height, keyed by its
// index; then resets the scroll, selects the entry's variant and starts the animation.
void ShowVariants(CSubTypeControl& strip, CAtomBase& entry, int width, int height);
// Cuts the 32 x 32 icon at x from the icon strip (PNG 264).
std::unique_ptr<GdiCanvas> CutGroupIcon(const GdiCanvas& icons, int x);

inline constexpr int kGroupIconStripPng = 264;
