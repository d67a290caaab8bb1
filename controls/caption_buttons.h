#pragma once
// Text and drop-down buttons without a PNG strip: their three faces (disabled, normal,
// pressed) are drawn at run time and handed to an image button.
#include <memory>
#include <string>

#include "canvas/gdi_canvas.h"
#include "controls/cartoon_button.h"

inline constexpr UINT IDC_TEXT_BUTTON = 11001;
inline constexpr UINT IDC_DROPDOWN_BUTTON = 1001;

// One w x h face: a vertical gradient in a shadowed frame with an optional white caption
// centred on the middle.
std::unique_ptr<GdiCanvas> DrawButtonFace(const std::wstring& caption, int w, int h, Gdiplus::ARGB frame,
                                          Gdiplus::ARGB shadow, Gdiplus::ARGB top, Gdiplus::ARGB bottom);
// Three faces side by side: the normal face faded to 40 % over the page colour, the normal
// face, the pressed face.
std::unique_ptr<GdiCanvas> MakeTextButtonStrip(int width, const std::wstring& caption, int height);
// The same without caption, each face with the drop-down arrow at its right end.
std::unique_ptr<GdiCanvas> MakeDropDownButtonStrip(int width, int height);
void CreateTextButton(CCartoonButton& button, const std::wstring& caption, CWnd* parent, const RECT& rect);
void CreateDropDownButton(CCartoonButton& button, CWnd* parent, const RECT& rect);
