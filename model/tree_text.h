#pragma once
// A gauge tree as text: every layer and element with all of its stored fields, one field per
// line in a fixed order, so that a built template can be read against its recipe and two builds
// compared line by line. Fields go by the names the code gives them; numbers are written in
// their shortest exact form, colours as 0xAARRGGBB.
#include <ostream>
#include <string>

#include "model/data_root.h"

void WriteTreeText(const GGauge::GDataRoot& root, std::ostream& out);
std::string TreeText(const GGauge::GDataRoot& root);
