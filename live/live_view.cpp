/*
 * Lays out the live-view page and hands a gauge to its two children. Creation gives the bottom 30
 * pixels to the strip and the rest to the preview, and records the size of that rest. Showing a
 * gauge fits the preview into the recorded area, gives it the root and then starts the strip's
 * simulation on it.
 */
#include "live/live_view.h"

#include <cmath>

RECT LivePreviewRect(int areaWidth, int areaHeight, double aspect) {
  // A document without a usable shape is shown square.
  if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;
  const double W = areaWidth;
  const double H = areaHeight;
  int w = 0, h = 0;
  // An area of 800 x 600 with aspect 1 has H / W = 0.75, so the height limits: w = h = 600, scaled
  // = 390, x = 100 and y = 105.
  if (W > 0 && H / W > aspect) {
    w = areaWidth;
    h = int(W * aspect);
  } else {
    w = int(H / aspect);
    h = areaHeight;
  }
  const int scaled = int(h * 0.65);
  const int x = (areaWidth - w) / 2;
  const int y = (areaHeight - scaled) / 2;
  return RECT{x, y, x + w, y + scaled};
}

int CWndView::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  RECT client{};
  GetClientRect(&client);
  strip.Create(this, RECT{client.left, client.bottom - 30, client.right, client.bottom});
  areaWidth = client.right - client.left;
  areaHeight = client.bottom - 30 - client.top;
  preview.Create(this, RECT{client.left, client.top, client.right, client.bottom - 30}, IDC_VIEW_PREVIEW);
  return 0;
}

void CWndView::OnDestroy() {
  // The simulation holds a pointer to the preview, so it stops before the base class handles the
  // destruction.
  strip.StopSimulation();
  CWnd::OnDestroy();
}

void CWndView::OnPaint() {
  CPaintDC dc(this);
  RECT client{};
  GetClientRect(&client);
  Gdiplus::Graphics g(dc.m_hDC);
  Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF3C3C3Cu));
  g.FillRectangle(&brush, 0, 0, Gdiplus::REAL(client.right - client.left), Gdiplus::REAL(client.bottom - client.top));
}

void CWndView::ShowGauge(const GGauge::GDataRoot* root, double documentWidth, double documentHeight) {
  const RECT r = LivePreviewRect(areaWidth, areaHeight, documentHeight / documentWidth);
  preview.MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  preview.SetGauge(root);
  strip.StartSimulation(root, &preview);
}
