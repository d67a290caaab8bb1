#pragma once
// A document with one layer and one element of class E, its page registered for E's type and
// showing that element, selected through the registry as the layer tree selects it, and helpers
// that play the user's changes into the page's controls.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/data_root.h"
#include "model/element_kinds.h"
#include "model/layer.h"
#include "model/plot_layer.h"
#include "model/rotate_layer.h"
#include "model/type_ids.h"
#include "controls/colour_popup.h"
#include "controls/select_one.h"
#include "pages/page_controls.h"
#include "pages/page_table.h"
#include "pages_fixture.h"
#include "platform/gdiplus/image_codec.h"
#include "ui/message_params.h"
#include "ui/messages.h"
#include "document/design_page_link.h"
#include "controls/layer_items.h"

namespace pagetest {

inline std::vector<uint8_t> Bytes(GGauge::GDataSystem& object) {
  ByteStream stream;
  object.Serialize(stream);
  return stream.bytes;
}

// Counts preview refreshes.
class CountingDesignPage : public IDesignPage {
 public:
  void RefreshPreviews() override { ++refreshes; }
  void RebuildLayerList() override {}
  std::unique_ptr<LayerObj> MakeLayerItem(GGauge::GDataSystem*) override { return nullptr; }
  CMultiLayerControl* GetLayerTree() override { return nullptr; }
  int refreshes = 0;
};

// A small PNG file, removed with the object.
class PictureFile {
 public:
  explicit PictureFile(const std::string& tag, int w = 6, int h = 4) {
    path_ = std::filesystem::temp_directory_path() / ("dv_pages_" + tag + "_" + std::to_string(::getpid()) + ".png");
    Gdiplus::Bitmap bitmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) bitmap.SetPixel(x, y, Gdiplus::Color(0xFF20A040u));
    std::vector<unsigned char> png;
    Gdiplus::EncodePng(bitmap, &png);
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  }
  ~PictureFile() { std::filesystem::remove(path_); }
  std::wstring Path() const { return path_.wstring(); }
  // Makes the file something no decoder takes.
  void Spoil() const { std::ofstream(path_, std::ios::binary) << "not a picture"; }

 private:
  std::filesystem::path path_;
};

template <class Page, class E>
class ElementPageTest : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    g_pDataMgr->designPage = &design;
    layer = root.AddLayer(std::make_unique<GGauge::GGroupLayer>());
    element = static_cast<E*>(root.AddMember(layer, std::make_unique<E>()));
    // The registry's page for the element's type, shown the way a selection in the layer tree
    // shows it, so that undo and redo reload it too.
    std::unique_ptr<Page> made = MakePage();
    ASSERT_NE(made, nullptr);
    page = made.get();
    ASSERT_TRUE(page->Create(UINT(page->templateId), &container));
    page->ShowWindow(SW_HIDE);
    registry->AddPage(element->typeId, std::move(made));
    Show(element);
    ASSERT_TRUE(page->IsWindowVisible());
  }
  void TearDown() override {
    DropPages();
    PagesFixture::TearDown();
  }
  // The page object registered for E's type.
  virtual std::unique_ptr<Page> MakePage() { return std::make_unique<Page>(); }
  // The registry's own page for another type id, registered beside this one.
  template <class P>
  P* RegisterRowPage(int32_t typeId) {
    for (const SettingPageRow& row : SettingPageRows()) {
      if (row.typeId != typeId) continue;
      std::unique_ptr<CDlgSettingBase> made = row.make();
      auto* rowPage = dynamic_cast<P*>(made.get());
      if (!rowPage || !rowPage->Create(UINT(rowPage->templateId), &container)) return nullptr;
      rowPage->ShowWindow(SW_HIDE);
      registry->AddPage(typeId, std::move(made));
      return rowPage;
    }
    return nullptr;
  }

 public:
  // The registry's pages (this page among them) gone with their windows.
  void DropPages() {
    registry->RemoveAll();
    page = nullptr;
  }
  std::size_t Commands() const { return g_pDataMgr->commandStack.undoList.size(); }
  void Undo() { g_pDataMgr->commandStack.Undo(); }
  void Redo() { g_pDataMgr->commandStack.Redo(); }

  // A colour swatch taking the colour as the popup would give it.
  static void PickColor(CPopColorCtrl_Button& swatch, Gdiplus::ARGB color) {
    swatch.color = color;
    msg::ColorChanged::Send(::GetParent(swatch.m_hWnd), &swatch);
  }
  // An option chosen in the picker's popup; the posted change is delivered.
  void PickOption(CBtnSelectOne& picker, int key) {
    ::SendMessageW(picker.m_hWnd, UM_OPTION_CHOSEN, static_cast<WPARAM>(key), 0);
    backend.Pump();
  }
  // A value typed into the edit and committed with Enter.
  static void Type(CFloatEdit& edit, const wchar_t* text) {
    edit.SetWindowText(text);
    edit.Commit();
  }
  // A click on a template check box.
  static void Click(CWnd& dialog, int id) {
    ::SendMessageW(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog.m_hWnd, id)));
  }

  CountingDesignPage design;
  GGauge::GDataRoot root;
  GGauge::GGroupLayer* layer = nullptr;
  E* element = nullptr;
  Page* page = nullptr;  // owned by the registry
};

// Every page of the registry, made as the design page makes them, and a document whose elements
// are selected through the registry as the layer tree selects them.
class RegisteredPagesTest : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    g_pDataMgr->designPage = &design;
    RegisterSettingPages(*registry, container);
    layer = root.AddLayer(std::make_unique<GGauge::GGroupLayer>());
    plot = static_cast<GGauge::DMPlotLayer*>(root.AddLayer(std::make_unique<GGauge::DMPlotLayer>()));
  }
  void TearDown() override {
    registry->RemoveAll();
    PagesFixture::TearDown();
  }

  template <class E>
  E* Add() {
    return static_cast<E*>(root.AddMember(layer, std::make_unique<E>()));
  }
  // A new element or layer of the type id; a plot's parts in the plot layer.
  GGauge::GDataSystem* Add(int32_t typeId) {
    using namespace GGauge;
    switch (typeId) {
      case kTypeGGroupLayer: return root.AddLayer(std::make_unique<GGroupLayer>());
      case kTypeGRotateLayer: return root.AddLayer(std::make_unique<GRotateLayer>());
      case kTypeDMPlotLayer: return root.AddLayer(std::make_unique<DMPlotLayer>());
      case kTypeDMXYPlotLayer: return root.AddLayer(std::make_unique<DMXYPlotLayer>());
      default: break;
    }
    const ElementKind* kind = FindElementKind(typeId);
    const bool plotPart = typeId >= kTypeDMMbPlotAxesX && typeId <= kTypeDMMbPlotChannel;
    return kind ? root.AddMember(plotPart ? plot : layer, kind->make()) : nullptr;
  }
  template <class Page>
  Page& PageOf(GGauge::GDataSystem* element) {
    auto* page = dynamic_cast<Page*>(registry->FindSettingDlg(element));
    if (!page) std::abort();  // the registry row's page class is part of the setting
    return *page;
  }
  std::size_t Commands() const { return g_pDataMgr->commandStack.undoList.size(); }

  CountingDesignPage design;
  GGauge::GDataRoot root;
  GGauge::GGroupLayer* layer = nullptr;
  GGauge::DMPlotLayer* plot = nullptr;
};

}  // namespace pagetest
