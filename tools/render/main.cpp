// dv_render: draws a gauge described in a small text file into a PNG, for looking at elements and
// templates during development.
//
//   dv_render DESCRIPTION|- OUT.png [WIDTH HEIGHT]
//   dv_render --list
//   dv_render --template NAME ...   (see tools/render/template_mode.h)
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/render/description.h"
#include "tools/render/element_factory.h"
#include "tools/render/template_mode.h"

namespace {

// Status 2 stands for a wrong command line; main returns 1 when reading, parsing or rendering
// fails.
int Usage() {
  std::cerr << "usage: dv_render DESCRIPTION|- OUT.png [WIDTH HEIGHT]\n"
               "       dv_render --list     the elements a description can name\n"
               "       dv_render --template NAME [--variant V] [--size W H] [--demo] [--direct] [--text OUT.txt|-] [OUT.png]\n"
               "       dv_render --entry NAME [--variant V] [--size W H] --thumbnail OUT.png\n"
               "       dv_render --templates | --entries\n"
               "See tools/render/description.h for the description's commands.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Asked before the arguments are counted, since template options come in varying numbers and
  // would otherwise end in the usage text.
  if (dvtools::IsTemplateMode(args)) return dvtools::RunTemplateMode(args);
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const std::string& line : dvtools::KnownElements()) std::cout << line << "\n";
    return 0;
  }
  // A count of 3 is the program name, description and picture; 5 adds width and height. A width
  // alone is refused.
  if (argc != 3 && argc != 5) return Usage();
  dvtools::Description description;
  std::string error;
  bool parsed = false;
  if (std::string(argv[1]) == "-") {
    parsed = dvtools::ParseDescription(std::cin, description, error);
  } else {
    std::ifstream in(argv[1]);
    if (!in) {
      std::cerr << "dv_render: cannot read " << argv[1] << "\n";
      return 1;
    }
    parsed = dvtools::ParseDescription(in, description, error);
  }
  if (!parsed) {
    std::cerr << "dv_render: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  if (argc == 5) {
    // atoi gives 0 for text that is not a number, and RenderToPng then rejects the size as not
    // positive.
    description.options.width = std::atoi(argv[3]);
    description.options.height = std::atoi(argv[4]);
  }
  // Has to come after the size is taken from the command line: with 300 150 and no canvas command
  // the canvas becomes 300 by 150, not the default 200 by 200.
  if (!description.canvasGiven)
    description.root->canvas =
        Gdiplus::RectF(0, 0, float(description.options.width), float(description.options.height));
  if (!dvtools::RenderToPng(*description.root, description.options, argv[2], error)) {
    std::cerr << "dv_render: " << error << "\n";
    return 1;
  }
  return 0;
}
