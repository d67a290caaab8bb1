/*
 * Drives the preview with simulated values and hands control to the user when paused.
 * StartSimulation sorts the gauge's elements by value kind and fills four parallel lists,
 * generators, names, mins and maxs, in which one index means one element; each timer tick then
 * sends one Next() result per entry to the preview by name. Pausing stops the timer and enables
 * the list and slider, whose value goes to the element named in the list caption. StopSimulation
 * must come before the preview goes away, because the timer uses that borrowed pointer.
 */
#include "live/simulation_strip.h"

#include <algorithm>
#include <cmath>

#include "live/gauge_binding.h"
#include "ui/messages.h"
#include "ui/skin.h"

using namespace GGauge;

namespace {

constexpr int kStripSkinPng = 255;

}  // namespace

CWndViewBtnBox::CWndViewBtnBox() {
  OnMessage(UM_BUTTON_CLICKED, &CWndViewBtnBox::OnButtonClicked);
  OnMessage(UM_LIST_ITEM_CHOSEN, &CWndViewBtnBox::OnListItemChosen);
  OnMessage(UM_SLIDER_VALUE_CHANGED, &CWndViewBtnBox::OnSliderValueChanged);
}

CWndViewBtnBox::~CWndViewBtnBox() = default;

BOOL CWndViewBtnBox::Create(CWnd* parent, const RECT& rect) {
  LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  if (!CWnd::Create(cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent,
                    IDC_VIEW_BTNBOX)) {
    return FALSE;
  }
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  // Needs the window, since the buffer takes its size from the client area; the controls follow as
  // its child windows.
  PaintBackground();
  if (controls_) controls_->Create(*this);
  return TRUE;
}

// The strip's skin: a left cap, a middle tiled across and a right cap cut from PNG 255.
void CWndViewBtnBox::PaintBackground() {
  RECT client{};
  GetClientRect(&client);
  const int w = client.right - client.left;
  const int h = client.bottom - client.top;
  GdiCanvas::Create(backBuffer, w, h, Gdiplus::SmoothingModeHighQuality);
  GdiCanvas skin;
  if (!GdiCanvas::CreateFromPng(skin, kStripSkinPng) || !backBuffer.graphics) return;
  SkinStrip strip;
  strip.width = w;
  strip.height = h;
  const int cuts[3][2] = {{0, 3}, {3, 10}, {13, 3}};  // x and width of each slice, all 30 high
  for (int i = 0; i < 3; ++i) strip.slices[i].Cut(&skin, cuts[i][0], 0, cuts[i][1], 30);
  PaintThreeSliceH(*backBuffer.graphics, w, strip);
}

// The one place that adds an entry, which keeps the four lists the same length. Takes over the
// generator.
void CWndViewBtnBox::Append(std::unique_ptr<CRandomBase> generator, const std::wstring& name, double min,
                            double max) {
  generators.push_back(std::move(generator));
  names.push_back(name);
  mins.push_back(min);
  maxs.push_back(max);
}

void CWndViewBtnBox::StartSimulation(const GDataRoot* root, CPreviewPartControl2* target) {
  // Set before the loop, because date-time elements are written to the preview while the lists are
  // being built.
  preview = target;
  GaugeBinding binding;
  binding.SetGauge(root);
  names.clear();
  mins.clear();
  maxs.clear();
  // A start always follows a stop; should one not, the lists still stay parallel.
  generators.clear();
  int walks = 0;
  int stateHold = 10000;
  int ledHold = 10000;
  bool countUp = true;
  if (binding.root && binding.root->isPlot != 1) {
    for (const std::wstring& name : binding.GetBindableElements()) {
      GDataSystem* element = binding.FindElement(name);
      int kind = kValueNone;
      GaugeBinding::GetValueKind(element, &kind);
      // Gives successive walks different steps: walk 0 has r = 10 and step 0.75, walk 1 has r = 11
      // and about 0.27. Walks with equal ranges built within one second draw the same first
      // target, and the unequal steps keep them from moving together.
      const int r = walks % 10 + 10;
      const double step = walks % 2 == 0 ? 0.5 + 2.5 / r : 0.5 - 2.5 / r;
      auto makeWalk = [&](double min, double max) {
        auto walk = std::make_unique<CRandom>();
        walk->SetRange(min, max);
        walk->step = step;
        // SetRange has already picked a target; zeroing it makes the next PickTarget start the
        // walk at 0 instead of at that target.
        walk->target = 0;
        ReseedFromClock();
        walk->PickTarget();
        ++walks;
        return walk;
      };
      switch (kind) {
        case kValueRange: {
          double min = 0, max = 0, value = 0;
          element->GetRange(&min, &max, &value);
          Append(makeWalk(min, max), name, min, max);
          break;
        }
        case kValueState: {
          int first = 0, last = 0, current = 0;
          element->GetStateRange(&first, &last, &current);
          // Holds run 20, 40 and so on up to 180, then 20 again, so neighbouring state elements
          // change at different times. The hold advances even for an element skipped below.
          stateHold = stateHold > 160 ? 20 : stateHold + 20;
          // A single state leaves nothing to cycle, so the element gets no entry and is missing
          // from the list popup too.
          if (first == last) break;
          auto cycler = std::make_unique<CRandomState>();
          cycler->first = first;
          cycler->last = last;
          cycler->current = current;
          cycler->hold = stateHold;
          cycler->counter = 0;
          Append(std::move(cycler), name, first, last);
          break;
        }
        case kValueNumeric: {
          double min = 0, max = 0, value = 0;
          int decimals = 0;
          element->GetDisplayLimits(&min, &max, &decimals, &value);
          // Runs from 1 to 7, then back to 1.
          ledHold = ledHold > 6 ? 1 : ledHold + 1;
          std::unique_ptr<CRandomCounter> counter;
          if (countUp) {
            counter = std::make_unique<CRandomAcc>();
          } else {
            counter = std::make_unique<CRandomSubtracter>();
          }
          counter->min = min;
          counter->max = max;
          counter->value = value;
          // One unit of the last decimal place: 2 decimals give 0.01.
          counter->step = 1.0 / std::pow(10.0, decimals);
          counter->counter = 0;
          counter->hold = ledHold;
          countUp = !countUp;
          Append(std::move(counter), name, min, max);
          break;
        }
        case kValueRotateLayer: {
          double min = 0, max = 0, value = 0;
          element->GetRange(&min, &max, &value);
          // The slider reaches 30 % of the span past each end; the walk stays within the range.
          const double reach = 0.3 * (max - min);
          Append(makeWalk(min, max), name, min - reach, max + reach);
          break;
        }
        case kValueDateTime:
          // Set once to a fixed moment with no entry, so a gauge of date-time elements alone
          // counts as having nothing to drive.
          if (preview) preview->SetDateTimeByName(name, 2015, 12, 18, 16, 30, 0);
          break;
        default:  // buttons get no generator
          break;
      }
    }
  }
  if (names.empty()) {
    if (controls_) {
      controls_->SetPlay(true, 4, true);
      controls_->SetListCaption(L"");
      controls_->SetListDisabled(true);
      controls_->SetManualDisabled(true);
    }
    return;
  }
  if (controls_) {
    controls_->SetPlay(false, 1, false);
    controls_->SetListCaption(names.front());
    controls_->SetListDisabled(true);
    controls_->SetManualDisabled(true);
  }
  SetManualValueRange(names.front());
  StartTimer();
}

void CWndViewBtnBox::StartTimer() {
  if (timerRunning) return;
  SetTimer(TIMER_SIMULATION, TIMER_SIMULATION_PERIOD_MS);
  timerRunning = 1;
}

void CWndViewBtnBox::KillSimulationTimer() {
  if (!timerRunning) return;
  KillTimer(TIMER_SIMULATION);
  timerRunning = 0;
}

void CWndViewBtnBox::StopSimulation() {
  KillSimulationTimer();
  generators.clear();
}

// An unknown name leaves the slider's range as it was. The ends are put in order, so a reversed
// scale of 100 to 0 gives 0 to 100.
void CWndViewBtnBox::SetManualValueRange(const std::wstring& name) {
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end() || !controls_) return;
  const size_t i = size_t(it - names.begin());
  controls_->SetManualRange(100, std::min(mins[i], maxs[i]), std::max(mins[i], maxs[i]));
}

void CWndViewBtnBox::OnTimer(UINT_PTR id) {
  if (id == TIMER_SIMULATION && preview) {
    // Both bounds matter: StopSimulation empties generators but keeps names.
    for (size_t i = 0; i < generators.size() && i < names.size(); ++i) {
      preview->SetValueByName(names[i], generators[i]->Next());
    }
  }
  CWnd::OnTimer(id);
}

// The message carries the sender's CWnd pointer in wParam. The toggle is read after the click has
// changed it, so checked here means the user has just paused.
LRESULT CWndViewBtnBox::OnButtonClicked(WPARAM button, LPARAM) {
  auto* sender = reinterpret_cast<CWnd*>(button);
  if (!sender || !controls_) return 0;
  switch (sender->GetDlgCtrlID()) {
    case IDC_SIM_PLAY:
      if (controls_->IsPlayChecked()) {  // paused
        // The flag goes with the timer, so that resuming starts it again.
        KillSimulationTimer();
        controls_->SetListDisabled(false);
        controls_->SetManualDisabled(false);
      } else {
        // Locked while running, as the next tick would overwrite a value set by hand.
        controls_->SetListDisabled(true);
        controls_->SetManualDisabled(true);
        StartTimer();
      }
      break;
    case IDC_SIM_ELEMENTS:
      controls_->OpenList(*this, names, controls_->ListCaption());
      break;
    default:
      break;
  }
  return 0;
}

LRESULT CWndViewBtnBox::OnListItemChosen(WPARAM popup, LPARAM) {
  if (!controls_) return 0;
  const std::wstring chosen = controls_->ChosenText(popup);
  controls_->SetListCaption(chosen);
  SetManualValueRange(chosen);
  return 0;
}

LRESULT CWndViewBtnBox::OnSliderValueChanged(WPARAM, LPARAM) {
  if (controls_ && preview) preview->SetValueByName(controls_->ListCaption(), controls_->ManualValue());
  return 0;
}

void CWndViewBtnBox::OnPaint() {
  CPaintDC dc(this);
  if (!backBuffer.bitmap) {
    RECT client{};
    GetClientRect(&client);
    GdiCanvas::Create(backBuffer, client.right - client.left, client.bottom - client.top,
                      Gdiplus::SmoothingModeHighQuality);
  }
  Gdiplus::Graphics g(dc.m_hDC);
  if (backBuffer.bitmap) g.DrawImage(backBuffer.bitmap.get(), 0, 0);
}
