#pragma once
// The option-picture button of the property pages and its picker popup. The button shows the
// picture of the chosen option; a click opens a layered grid of every option's picture with the
// chosen one highlighted. A click on a picture tells the button (UM_OPTION_CHOSEN, 3011), which
// redraws and posts UM_PICTURE_CHANGED (3016) to its page. The pictures come from a provider
// owned by the button.
#include <memory>
#include <vector>

#include "platform/afx/wnd.h"
#include "ui/skin.h"
#include "canvas/image_holder.h"

// Key reserved for "every option" in a provider request.
inline constexpr int kAllOptions = -100;
// The button's key before a page sets one; matches no option.
inline constexpr int kNoOption = -10000;
inline constexpr UINT IDC_SELECT_ONE = 1000;

using OptionPictures = std::vector<std::unique_ptr<ImageHolder>>;

// The popup grid of a provider: margin, columns, cell and picture sizes in pixels.
struct OptionGrid {
  int margin = 6;
  int columns = 4;
  int cellWidth = 56, cellHeight = 50;
  int pictureWidth = 36, pictureHeight = 36;
};

// Knows the options of one choice, their keys, how to draw each, and the popup's grid.
class CSelectOnePicture {
 public:
  CSelectOnePicture() = default;
  explicit CSelectOnePicture(const OptionGrid& grid)
      : margin(grid.margin),
        columns(grid.columns),
        cellWidth(grid.cellWidth),
        cellHeight(grid.cellHeight),
        pictureWidth(grid.pictureWidth),
        pictureHeight(grid.pictureHeight) {}
  virtual ~CSelectOnePicture() = default;

  // Appends a width x height picture and its key for every option (key kAllOptions) or for the
  // option with that key, in display order; both vectors grow by the same count.
  virtual void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int width, int height, int key) = 0;

  int margin = 6;
  int columns = 4;
  int cellWidth = 56, cellHeight = 50;
  int pictureWidth = 36, pictureHeight = 36;
};

// The "none" picture (no fill, no border) fitted into w x h, keeping its aspect.
void DrawNoneOption(Gdiplus::Graphics& graphics, int w, int h);
// The user-picture option: the picture symbol fitted into w x h with the bold caption "Picture".
void DrawUserPictureOption(Gdiplus::Graphics& graphics, int w, int h);

class CPopDlgSelectOne;

class CBtnSelectOne : public CWnd {
 public:
  CBtnSelectOne();
  ~CBtnSelectOne() override;

  // Single mode; a 28 x 28 button from the rectangle's top-left when small. Takes the provider.
  BOOL Create(const RECT& rect, CSelectOnePicture* newProvider, CWnd* parentDialog, BOOL small);
  // Creates the window as Create does, without changing the mode or the provider.
  BOOL CreateButtonWindow(const RECT& rect, CWnd* parentDialog);
  // Takes ownership of the provider and rebuilds the pictures (list mode).
  void SetProvider(CSelectOnePicture* newProvider);
  void SetProvider(std::unique_ptr<CSelectOnePicture> newProvider) { SetProvider(newProvider.release()); }
  // List mode with TRUE: every option's picture; single mode with FALSE: the current key's only.
  // The other combinations do nothing.
  int RefreshPictures(BOOL all);
  // The key set, both refreshes, then a repaint with erasing: what pages do on every load.
  void ShowKey(int key);
  CSelectOnePicture* Provider() const { return provider.get(); }

  ImageHolder backBuffer;
  int currentKey = kNoOption;
  OptionPictures pictures;
  std::vector<int> keys;
  CPopDlgSelectOne* lastPopup = nullptr;  // not owned: the popup deletes itself
  int border = 1;
  std::unique_ptr<CSelectOnePicture> provider;
  int listMode = 1;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  LRESULT OnOptionChosen(WPARAM key, LPARAM);
  void RenderFace(Gdiplus::Graphics& g, int w, int h);
};

class CPopDlgSelectOne : public CWnd {
 public:
  CPopDlgSelectOne();

  BOOL Popup(CSelectOnePicture* source, CBtnSelectOne* ownerButton, int key, int gridMargin, int gridColumns,
             int x, int y, int cellW, int cellH, int pictureW, int pictureH);
  // The screen rectangle for the options, kept inside the work area.
  void Layout();
  // Option i's picture rectangle in window coordinates.
  RECT PictureRect(int i) const;
  void Render();

  ImageHolder backBuffer;
  int anchorX = 0, anchorY = 0;
  int cellWidth = 56, cellHeight = 50;
  int margin = 6;
  int columns = 4;
  int currentKey = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  CBtnSelectOne* owner = nullptr;
  SkinFrame frame;
  OptionPictures pictures;
  std::vector<int> keys;
  int pictureWidth = 36, pictureHeight = 36;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnKillFocus(CWnd* next) override;
  void PostNcDestroy() override;

 private:
  LRESULT OnClosePopup(WPARAM, LPARAM);
};
