#pragma once
// What the gallery registers: its thirteen groups in display order and the templates in
// registration order, by class name. A template whose class is not in the template list yet is
// left out; the Design entry is made by the gallery itself.
#include <cstdint>
#include <span>
#include <vector>

#include "entries/atom_base.h"

struct GalleryGroup {
  int32_t key;  // the entries' key in the catalogue
  const wchar_t* caption;
  int32_t iconX;  // of the 32 x 32 icon in the icon strip
};

struct GalleryTemplate {
  int32_t groupKey;
  const char* className;
};

inline constexpr int32_t kDesignGroupKey = 0;

// Design, Compass, Clock, Circular Gauge, ... Plot.
std::span<const GalleryGroup> GalleryGroups();
// The 154 templates, group by group in the order 12, 6, 7, 5, 4, 11, 8, 9, 2, 10, 1, 3.
std::span<const GalleryTemplate> GalleryTemplates();

struct GalleryEntry {
  CAtomBase* entry;  // owned by the catalogue
  const char* className;
};

// Creates the Design entry (a copy of the design, which may be null) and every template of the
// list in registration order, each under its group key with a white thumbnail background.
// Returns them in registration order.
std::vector<GalleryEntry> RegisterGalleryEntries(AtomCatalogue& catalogue, const GGauge::GDataRoot* design);
