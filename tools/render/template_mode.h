#pragma once
// The render tool's template mode: builds one template or element factory in one variant at a
// given size, as the gallery or the new-element window would, and writes the tree as text and as
// a PNG.
//
//   dv_render --template NAME [--variant V] [--size W H] [--demo] [--direct] [--text OUT.txt|-] [OUT.png]
//   dv_render --entry NAME ...  the same (either option takes a template or a factory)
//   dv_render --entry NAME [--variant V] [--size W H] --thumbnail OUT.png
//   dv_render --templates      every template with its group and variant count
//   dv_render --entries        every element factory with its caption, group and variant count
//
// --demo applies the entry's showcase values (what the thumbnails show); without it the tree is
// the one a new document gets. The picture is drawn as the live view draws it; --direct draws
// each layer in turn without shadows. --thumbnail writes the entry's own thumbnail instead
// (background, showcase values, its own picture where it has one). The default size is 200 x 200,
// the default variant 0.
#include <string>
#include <vector>

namespace dvtools {

// Exit status of the tool; args are the command line after the program name.
int RunTemplateMode(const std::vector<std::string>& args);
bool IsTemplateMode(const std::vector<std::string>& args);

}  // namespace dvtools
