/*
 * Turns command-line options into a TemplateRequest, builds the named template or element factory
 * and writes its tree as text, as a picture or both, or writes its thumbnail. RunTemplateMode
 * answers the two listing options itself; otherwise Parse fills the request, MakeEntry finds the
 * entry and Build makes the tree. Status 2 means an unusable command line, 1 an entry that was not
 * found or built nothing, or an output that failed.
 */
#include "tools/render/template_mode.h"

#include <fstream>
#include <iostream>

#include "entries/element_factories.h"
#include "model/tree_text.h"
#include "platform/gdiplus/image.h"
#include "platform/gdiplus/image_codec.h"
#include "platform/sys/utf.h"
#include "templates/template_list.h"
#include "tools/render/render_png.h"

namespace dvtools {

namespace {

// The initial values are what holds when an option is left out. An empty path means that this
// output was not asked for; a textPath of "-" means standard output.
struct TemplateRequest {
  std::string name;
  int variant = 0;
  int width = 200;
  int height = 200;
  bool demo = false;
  bool direct = false;
  bool thumbnail = false;
  std::string textPath;
  std::string pngPath;
};

// stoi stops at the first character it cannot use, so 12x gives 12 with used at 2 of 3 and is
// refused. Empty text and numbers too large for an int throw, which also ends as false.
bool ParseInt(const std::string& text, int& out) {
  try {
    size_t used = 0;
    out = std::stoi(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

bool Parse(const std::vector<std::string>& args, TemplateRequest& request, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the following word as the option's value and moves i past it, so the loop does not see
    // it again. The word is taken even if it starts with '-', which is what lets "--text -" and
    // "--variant -1" work.
    auto next = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v1, v2;
    if (a == "--template" || a == "--entry") {
      // The comma expression stores the message and then yields false as the result.
      if (!next(request.name)) return error = a + " needs a class name", false;
    } else if (a == "--variant") {
      if (!next(v1) || !ParseInt(v1, request.variant)) return error = "--variant needs a number", false;
    } else if (a == "--size") {
      if (!next(v1) || !next(v2) || !ParseInt(v1, request.width) || !ParseInt(v2, request.height))
        return error = "--size needs a width and a height", false;
    } else if (a == "--demo") {
      request.demo = true;
    } else if (a == "--direct") {
      request.direct = true;
    } else if (a == "--thumbnail") {
      request.thumbnail = true;
    } else if (a == "--text") {
      if (!next(request.textPath)) return error = "--text needs a file name or -", false;
    } else if (!a.empty() && a[0] == '-') {
      return error = "unknown option " + a, false;
    } else if (request.pngPath.empty()) {
      request.pngPath = a;
    } else {
      return error = "more than one picture named", false;
    }
  }
  // Checked after the loop because the options may come in any order.
  if (request.name.empty()) return error = "no template named", false;
  if (request.textPath.empty() && request.pngPath.empty()) return error = "neither --text nor a picture asked for", false;
  return true;
}

// A template or an element factory by its class name; null for an unknown name.
std::unique_ptr<CAtomBase> MakeEntry(const std::string& name) {
  // Templates are searched first, so a template wins over a factory of the same name, whichever of
  // --template and --entry was used.
  if (std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(name)) return entry;
  for (const ElementFactoryInfo& info : ElementFactories())
    if (name == info.className) return info.make();
  return nullptr;
}

// The entry's own thumbnail (background, showcase values, its own picture where it has one).
int WriteThumbnail(CAtomBase& entry, const TemplateRequest& request) {
  GdiCanvas canvas;
  entry.RenderThumbnail(canvas, request.width, request.height, request.variant);
  std::vector<unsigned char> png;
  // A bitmap that is still null after RenderThumbnail counts as a failure, just like a failed
  // encoding.
  if (!canvas.bitmap || !Gdiplus::EncodePng(*canvas.bitmap, &png)) {
    std::cerr << "dv_render: the thumbnail could not be made\n";
    return 1;
  }
  std::ofstream out(request.pngPath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  out.close();
  if (!out) {
    std::cerr << "dv_render: cannot write " << request.pngPath << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

// Looks at every argument, so the option that selects this mode need not come first.
bool IsTemplateMode(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--template" || a == "--templates" || a == "--entry" || a == "--entries") return true;
  return false;
}

int RunTemplateMode(const std::vector<std::string>& args) {
  // The listing options work only on their own; with other arguments they reach Parse, which
  // reports them as unknown.
  if (args.size() == 1 && args[0] == "--templates") {
    for (const Templates::TemplateInfo& info : Templates::AllTemplates())
      std::cout << info.className << "\t" << sys::ToUtf8(info.group) << "\t" << info.variantCount << "\n";
    return 0;
  }
  if (args.size() == 1 && args[0] == "--entries") {
    // The variant count is held by the entry and not by its table row, so each factory makes a
    // temporary entry just to read it.
    for (const ElementFactoryInfo& info : ElementFactories())
      std::cout << info.className << "\t" << sys::ToUtf8(info.caption) << "\t" << info.group << "\t"
                << info.make()->variantCount << "\n";
    return 0;
  }
  TemplateRequest request;
  std::string error;
  if (!Parse(args, request, error)) {
    std::cerr << "dv_render: " << error << "\n";
    return 2;
  }
  std::unique_ptr<CAtomBase> entry = MakeEntry(request.name);
  if (!entry) {
    std::cerr << "dv_render: no template or entry " << request.name << " (see --templates, --entries)\n";
    return 1;
  }
  if (request.thumbnail) {
    // Parse is content with --text alone, so the picture name has to be checked again here.
    if (request.pngPath.empty()) {
      std::cerr << "dv_render: --thumbnail needs a picture name\n";
      return 2;
    }
    // Leaves before a tree is built, so --text, --demo and --direct have no effect on a thumbnail.
    return WriteThumbnail(*entry, request);
  }
  std::unique_ptr<GGauge::GDataRoot> root = entry->Build(request.width, request.height, request.variant);
  if (!root) {
    std::cerr << "dv_render: " << request.name << " builds nothing for variant " << request.variant << "\n";
    return 1;
  }
  // Done before either output, so that text and picture show the same values.
  if (request.demo) entry->SetDemoValues(root.get());
  if (request.textPath == "-") {
    WriteTreeText(*root, std::cout);
  } else if (!request.textPath.empty()) {
    std::ofstream out(request.textPath, std::ios::trunc);
    WriteTreeText(*root, out);
    out.close();
    if (!out) {
      std::cerr << "dv_render: cannot write " << request.textPath << "\n";
      return 1;
    }
  }
  // The text is already written by now and stays even if the picture fails.
  if (!request.pngPath.empty()) {
    // The background is not set from the request, so the picture keeps the white default of
    // RenderOptions.
    RenderOptions options;
    options.width = request.width;
    options.height = request.height;
    options.direct = request.direct;
    if (!RenderToPng(*root, options, request.pngPath, error)) {
      std::cerr << "dv_render: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace dvtools
