// Checks that hold for every template in every registered variant.
#include "templates/template_list.h"

#include <gtest/gtest.h>

#include <set>

#include "model/tree_text.h"

using namespace GGauge;
using namespace Templates;

namespace {

// The text of a tree without its canvas lines.
std::string WithoutCanvas(const std::string& text) {
  // Copies line by line and ends every kept line with a newline, even a last line that had none.
  // Both sides of a comparison should therefore pass through here.
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // With position 0, rfind can match only at the start of the line, so this is a prefix test.
    if (line.rfind("  canvas.", 0) != 0) out += line + "\n";
    start = end + 1;
  }
  return out;
}

// With the stem "Plot", the names "Plot1" and "Plot12" pass, while "Plot", "Plot0", "Plot01" and
// "Plot1a" do not. The size check comes first, so number has at least one character when number[0]
// is read.
bool IsTypeNameAndNumber(const GDataSystem& object) {
  const std::wstring& name = object.instanceName;
  const std::wstring& stem = object.typeName;
  if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return false;
  const std::wstring number = name.substr(stem.size());
  return number[0] != L'0' && number.find_first_not_of(L"0123456789") == std::wstring::npos;
}

}  // namespace

TEST(TemplateListTest, EveryTemplateBuildsEveryVariantByTheProtocol) {
  std::set<std::string> classes;
  for (const TemplateInfo& info : AllTemplates()) {
    // insert reports false in second for a name already in the set.
    EXPECT_TRUE(classes.insert(info.className).second) << info.className << " is listed twice";
    EXPECT_GE(info.variantCount, 1) << info.className;
    std::unique_ptr<CAtomBase> entry = MakeTemplate(info.className);
    ASSERT_TRUE(entry) << info.className;
    EXPECT_EQ(entry->variantCount, info.variantCount);
    for (int v = 0; v < info.variantCount; ++v) {
      SCOPED_TRACE(std::string(info.className) + " variant " + std::to_string(v));
      std::unique_ptr<GDataRoot> root = entry->Build(128, 128, v);
      ASSERT_TRUE(root);
      EXPECT_EQ(root->canvas.X, 0);
      EXPECT_EQ(root->canvas.Y, 0);
      EXPECT_EQ(root->canvas.Width, 128);
      EXPECT_EQ(root->canvas.Height, 128);
      EXPECT_TRUE(root->names.empty());
      // Layers and elements share this set, so a name may occur just once in the whole tree.
      std::set<std::wstring> names;
      for (const auto& layer : root->layers) {
        EXPECT_TRUE(IsTypeNameAndNumber(*layer)) << layer->instanceName;
        EXPECT_TRUE(names.insert(layer->instanceName).second) << layer->instanceName;
        for (const auto& element : layer->children) {
          EXPECT_TRUE(IsTypeNameAndNumber(*element)) << element->instanceName;
          EXPECT_TRUE(names.insert(element->instanceName).second) << element->instanceName;
        }
      }
      // A second build is the same tree, and only the canvas depends on the size.
      const std::string text = TreeText(*root);
      EXPECT_EQ(TreeText(*entry->Build(128, 128, v)), text);
      // The second size is neither square nor a multiple of 128, so a position or length computed
      // from the canvas would show up as a difference.
      EXPECT_EQ(WithoutCanvas(TreeText(*entry->Build(997, 883, v))), WithoutCanvas(text));
      // The showcase values work on the template's own tree.
      entry->SetDemoValues(root.get());
    }
  }
}

TEST(TemplateListTest, UnknownNamesGiveNothing) {
  EXPECT_EQ(FindTemplate("CLibNoSuchThing"), nullptr);
  EXPECT_EQ(MakeTemplate(""), nullptr);
}
