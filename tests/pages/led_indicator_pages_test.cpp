/*
 * Exercises the settings pages of the numeric read-out, the date-time read-out and the state lamp
 * through typed text, clicks, picked options and messages. Tables pair an action on the page with
 * a check of the element, and the shared players run them against the command stack. Tests that
 * count commands themselves clear the stack after their preparation, so that the count belongs to
 * the step under test. Where a test writes straight into the element, it calls LoadElement before
 * using the controls, because the page has to take up the new values first.
 */
#include <cmath>
#include <limits>

#include "page_changes.h"
#include "page_shot.h"
#include "pages/indicator_state_page.h"
#include "pages/led_pages.h"

namespace pagetest {
namespace {

using GGauge::GMbIndicatorState;
using GGauge::GMbLedDateTime;
using GGauge::GMbNumericalLed;

// --- Numeric read-out ---------------------------------------------------------------------------

class NumericalLedPage : public ElementPageTest<CDlgSetting_NumericalLed, GMbNumericalLed> {
 public:
  CFloatEdit& Digits() { return *page->EditOf(285); }
  CFloatEdit& Decimals() { return *page->EditOf(286); }
  CBtnSelectOne& Picker() { return *page->StylePicker(); }
  CPopColorCtrl_Button& Colour(int id) {
    // The id has to name a CPopColorCtrl_Button with a permanent window object, since the result
    // is dereferenced at once.
    return *dynamic_cast<CPopColorCtrl_Button*>(CWnd::FromHandlePermanent(::GetDlgItem(page->m_hWnd, id)));
  }
  // Writes the pair straight into the element, past the rule the edits apply, then reloads the
  // page so that both edits start from it. The cleared stack lets a row expect exactly one command
  // or none.
  void LoadPair(int digits, int decimals) {
    element->digits = digits;
    element->decimals = decimals;
    page->LoadElement(element);
    g_pDataMgr->commandStack.Clear();
  }
};

TEST_F(NumericalLedPage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using T = NumericalLedPage;
  using E = GMbNumericalLed;
  const std::vector<PageChange<T, E>> changes = {
      {"style", [](T& t) { t.PickOption(t.Picker(), 17); }, [](const E& e) { return e.style == 17; }},
      {"digits", [](T& t) { Type(t.Digits(), L"8"); }, [](const E& e) { return e.digits == 8; }},
      {"decimals", [](T& t) { Type(t.Decimals(), L"3"); }, [](const E& e) { return e.decimals == 3; }},
      {"digit colour", [](T& t) { PickColor(t.Colour(10002), 0xFF00AA00u); },
       [](const E& e) { return e.digitColor == 0xFF00AA00u; }},
      {"decimal colour", [](T& t) { PickColor(t.Colour(10003), 0xFF0000AAu); },
       [](const E& e) { return e.decimalsColor == 0xFF0000AAu; }},
      {"initial colour", [](T& t) { PickColor(t.Colour(10004), 0xFF101010u); },
       [](const E& e) { return e.unlitColor == 0xFF101010u; }},
      {"italic", [](T& t) { Click(*t.page, 251); }, [](const E& e) { return e.italic == 1; }},
  };
  PlayEachChange<T, E>(*this, changes);
}

// Each row starts from a loaded pair, types one edit and expects the pair stored (accepted: one
// command) or both edits back at the loaded pair and no command.
TEST_F(NumericalLedPage, TheDigitRuleAcceptsWhatAReadOutCanShowAndPutsBothEditsBackOtherwise) {
  // The rows fit this rule: with decimals, the digits must exceed them by at least two; without,
  // one digit is enough. So 3 digits with 1 decimal pass and 2 with 1 do not, 6 with 4 pass and 6
  // with 5 do not. A typed -5 for the decimals becomes 0 first, which is why that row is accepted.
  const struct {
    int digits, decimals;  // loaded
    bool typeDigits;       // else the decimals
    const wchar_t* typed;
    bool accepted;
    int storedDigits, storedDecimals;
  } cases[] = {
      {6, 1, true, L"3", true, 3, 1},
      {6, 1, true, L"2", false, 6, 1},
      {6, 0, true, L"1", true, 1, 0},
      {6, 0, true, L"0", false, 6, 0},
      {6, 1, true, L"12", true, 12, 1},  // beyond the slider
      {6, 1, false, L"4", true, 6, 4},
      {6, 1, false, L"5", false, 6, 1},
      {6, 1, true, L"-3", false, 6, 1},
      // Held before the rule: negative decimals are none, huge counts the most a read-out shows.
      {6, 1, false, L"-5", true, 6, 0},
      {6, 1, true, L"99999999999", true, kMostLedDigits, 1},
      {kMostLedDigits, 1, false, L"99999999999", true, kMostLedDigits, kMostLedDecimals},
      {6, 1, true, L"99999999999999999999999999999999999999", true, kMostLedDigits, 1},
  };
  for (const auto& c : cases) {
    LoadPair(c.digits, c.decimals);
    // Taken after the load and before the typing, so it serves both outcomes: an accepted edit
    // must undo to these bytes, a refused one must never have left them.
    const std::vector<uint8_t> before = Bytes(*element);
    Type(c.typeDigits ? Digits() : Decimals(), c.typed);
    // The wide text is narrowed character by character, which is enough for the digits and minus
    // signs in the table.
    const std::string name = std::to_string(c.digits) + "," + std::to_string(c.decimals) + " typed " +
                             (c.typeDigits ? "digits " : "decimals ") + std::string(c.typed, c.typed + wcslen(c.typed));
    EXPECT_EQ(Commands(), c.accepted ? 1u : 0u) << name;
    EXPECT_EQ(element->digits, c.storedDigits) << name;
    EXPECT_EQ(element->decimals, c.storedDecimals) << name;
    EXPECT_EQ(Digits().value, c.storedDigits) << name << ": the edits show the stored pair";
    EXPECT_EQ(Decimals().value, c.storedDecimals) << name;
    if (c.accepted) {
      Undo();
      EXPECT_EQ(Bytes(*element), before) << name;
    } else {
      EXPECT_EQ(Bytes(*element), before) << name;
    }
  }
  // A refused pair leaves the last accepted one, not the loaded one, in the edits.
  LoadPair(6, 1);
  // With 1 decimal loaded, 9 digits are accepted and 2 are refused, so the edit must return to 9
  // and not to the loaded 6.
  Type(Digits(), L"9");
  Type(Digits(), L"2");
  EXPECT_EQ(Digits().value, 9);
  EXPECT_EQ(element->digits, 9);
}

// Converting a NaN or an out-of-range double to int is undefined in C++, so the limits have to act
// while the value is still a double. Fractions are cut, not rounded: 2.9 gives 2 and 31.99 gives
// 31. Infinities end at the nearer limit and NaN at 0.
TEST(LedDigitCounts, AreHeldBeforeBecomingInts) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double typed;
    int held;
  } cases[] = {{2.9, 2}, {-0.5, 0}, {-1e300, 0}, {1e300, 32}, {inf, 32}, {-inf, 0}, {std::nan(""), 0}, {31.99, 31}};
  for (const auto& c : cases) EXPECT_EQ(HeldCount(c.typed, 0, 32), c.held) << c.typed;
}

TEST_F(NumericalLedPage, ItalicRedrawsTheStylesInItalicAsOneStep) {
  // The pick's own command is dropped, so the count below is of the italic click alone, and key 2
  // is there to be found again after the redraw.
  PickOption(Picker(), 2);
  g_pDataMgr->commandStack.Clear();
  Click(*page, 251);
  EXPECT_EQ(Commands(), 1u);
  EXPECT_EQ(element->italic, 1);
  // The provider comes back through a more general type; the cast gives access to the italic flag
  // the styles are drawn with.
  auto* provider = dynamic_cast<CFuncNumericalLed*>(Picker().Provider());
  ASSERT_NE(provider, nullptr);
  EXPECT_EQ(provider->italic, 1);
  EXPECT_EQ(Picker().currentKey, 2) << "the same style, drawn again";
  Undo();
  EXPECT_EQ(element->italic, 0);
}

// --- Date-time read-out -------------------------------------------------------------------------

class LedDateTimePage : public ElementPageTest<CDlgSetting_LedDateTime, GMbLedDateTime> {
 public:
  CPopColorCtrl_Button& Colour(int id) {
    return *dynamic_cast<CPopColorCtrl_Button*>(CWnd::FromHandlePermanent(::GetDlgItem(page->m_hWnd, id)));
  }
  CBtnSelectOne& Picker() {
    return *dynamic_cast<CBtnSelectOne*>(CWnd::FromHandlePermanent(::GetDlgItem(page->m_hWnd, IDC_SELECT_ONE)));
  }
};

TEST_F(LedDateTimePage, EveryControlMakesOneCommandAndTheDateStaysAsItWas) {
  // The six parts all differ, so a command that reset one of them or swapped two would be noticed.
  // The reload follows because the date is set behind the page's back.
  element->SetDateTime(1999, 12, 31, 23, 59, 58);
  page->LoadElement(element);
  using T = LedDateTimePage;
  using E = GMbLedDateTime;
  const auto sameDate = [](const E& e) {
    return e.year == 1999 && e.month == 12 && e.day == 31 && e.hour == 23 && e.minute == 59 && e.second == 58;
  };
  // The checks capture sameDate by reference, so the table must be played while this scope is
  // alive.
  const std::vector<PageChange<T, E>> changes = {
      {"layout", [](T& t) { t.PickOption(t.Picker(), 6); }, [&](const E& e) { return e.style == 6 && sameDate(e); }},
      {"lit colour", [](T& t) { PickColor(t.Colour(10002), 0xFFFF8800u); },
       [&](const E& e) { return e.litColor == 0xFFFF8800u && sameDate(e); }},
      {"unlit colour", [](T& t) { PickColor(t.Colour(10004), 0x00000000u); },
       [&](const E& e) { return e.unlitColor == 0u && sameDate(e); }},
  };
  PlayEachChange<T, E>(*this, changes);
  EXPECT_EQ(OfferedKeys(*Picker().Provider()), KeyRange(0, 7));
}

// --- State lamp ---------------------------------------------------------------------------------

class IndicatorPage : public ElementPageTest<CDlgSetting_IndicatorState, GMbIndicatorState> {
 public:
  CDlgSetting_IndicatorState& P() { return *page; }
  // SendMessageW returns after the page has handled the message, so a test can check the result on
  // the next line without pumping.
  void Send(UINT msg, WPARAM w = 0, LPARAM l = 0) { ::SendMessageW(page->m_hWnd, msg, w, l); }
  // A press and release on the strip's tile i (a selection when it is another tile).
  void PressTile(int i, int dragTo = -1) {
    RECT strip;
    page->strip.GetWindowRect(&strip);
    // Tile rectangles count from the strip's corner and the mouse works in screen coordinates,
    // hence the added offset: a tile from 10 to 50 in a strip at 200 has its centre at 230. The
    // rectangles are read anew on each call, so the drop point uses the layout as it is once the
    // drag has begun.
    const auto centre = [&](int k) {
      const RECT& t = page->strip.TileRects()[size_t(k)];
      return POINT{strip.left + (t.left + t.right) / 2, strip.top + (t.top + t.bottom) / 2};
    };
    const POINT from = centre(i);
    backend.MoveMouse(from.x, from.y);
    backend.MouseDown(from.x, from.y);
    backend.Pump();
    if (dragTo >= 0) {
      // The drag takes two moves, ten pixels sideways and then to the target tile, each pumped so
      // that the strip handles them separately.
      backend.MoveMouse(from.x + 10, from.y);
      backend.Pump();
      const POINT to = centre(dragTo);
      backend.MoveMouse(to.x, to.y);
      backend.Pump();
      backend.MouseUp(to.x, to.y);
    } else {
      backend.MouseUp(from.x, from.y);
    }
    backend.Pump();
  }
  bool AddDisabled() { return page->strip.AddButton().disabled != 0; }
  bool RemoveDisabled() { return page->strip.RemoveButton().disabled != 0; }
};

TEST_F(IndicatorPage, ANewLampShowsItsSignalLampAndColoursOfStateZero) {
  EXPECT_EQ(P().strip.Pictures().size(), 2u);
  EXPECT_EQ(P().Selected(), 0);
  // Option 5 stands for lamp style 2, the style both states hold below; the table in the next test
  // gives the mapping.
  EXPECT_EQ(P().lampPicker.currentKey, 5) << "the signal lamp is the sixth option";
  EXPECT_EQ(P().colour1.color, 0xFF7CFC00u);
  EXPECT_EQ(P().colour2.color, 0xFF006400u);
  EXPECT_TRUE(RemoveDisabled() == false && AddDisabled() == false);
  // A colour change keeps the state's lamp style.
  PickColor(P().colour2, 0xFF112233u);
  EXPECT_EQ(element->lampStyles, (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(element->colors2[0], 0xFF112233u);
}

TEST_F(IndicatorPage, OptionsFollowTheRoundSignalRectangularOrder) {
  CFuncIndicatorState provider;
  EXPECT_EQ(OfferedKeys(provider), KeyRange(0, 7));
  // Maps the option index to the stored lamp style. Style 4 must show as option 2, and picking
  // option 5 then has to store style 2.
  const int order[] = {0, 1, 4, 5, 6, 2, 3, 7};
  for (int option = 0; option < 8; ++option) {
    element->lampStyles[1] = order[option];
    element->state = 1;
    page->LoadElement(element);
    EXPECT_EQ(P().lampPicker.currentKey, option) << "style " << order[option];
    g_pDataMgr->commandStack.Clear();
    // No option equals its mirror, since 7 is odd, so each pick is a real change and must make a
    // command.
    PickOption(P().lampPicker, 7 - option);
    EXPECT_EQ(Commands(), 1u);
    EXPECT_EQ(element->lampStyles[1], order[7 - option]) << "option " << 7 - option;
    EXPECT_EQ(element->lampStyles[0], 2) << "the other state keeps its style";
  }
}

TEST_F(IndicatorPage, AddedStatesCycleGreenRedYellowGreyAndKeepTheLampStyle) {
  // The lamp's second state keeps style 2, so finding style 1 in the added states shows that it
  // comes from the selected state.
  PickOption(P().lampPicker, 1);  // state 0: style 1, green
  const struct {
    // Starts at red because state 0 is already green; the fourth addition comes round to green
    // again.
    Gdiplus::ARGB color1, color2;
  } added[] = {{0xFFFF0000u, 0xFF8B0000u}, {0xFFFFFF00u, 0xFFEAC401u}, {0xFFA3A3A3u, 0xFF3C3C3Cu}, {0xFF7CFC00u, 0xFF006400u}};
  int at = 0;
  for (const auto& c : added) {
    g_pDataMgr->commandStack.Clear();
    const std::vector<uint8_t> before = Bytes(*element);
    Send(UM_STATE_ADD);
    // A new state goes in right after the selected one and becomes selected, so the lamp's first
    // second state is pushed from index 1 to 5 by the four additions.
    ++at;
    ASSERT_EQ(Commands(), 1u);
    EXPECT_EQ(P().Selected(), at);
    EXPECT_EQ(element->state, at);
    EXPECT_EQ(element->colors1[size_t(at)], c.color1) << at;
    EXPECT_EQ(element->colors2[size_t(at)], c.color2) << at;
    EXPECT_EQ(element->lampStyles[size_t(at)], 1) << at;
    EXPECT_EQ(P().colour1.color, c.color1) << "the buttons show the new state";
    EXPECT_EQ(P().lampPicker.currentKey, 1);
    const std::vector<uint8_t> after = Bytes(*element);
    Undo();
    EXPECT_EQ(Bytes(*element), before);
    // The redo also prepares the next round, which adds after the state restored here.
    Redo();
    EXPECT_EQ(Bytes(*element), after);
  }
  // green, red, yellow, grey, green, grey (the first lamp's second state): full.
  EXPECT_EQ(element->StateCount(), 6);
  Shot(backend, page->m_hWnd, "indicator_state_six_states");
  EXPECT_TRUE(AddDisabled());
  EXPECT_FALSE(RemoveDisabled());
  g_pDataMgr->commandStack.Clear();
  // The message goes to the page directly, past the disabled button, so the page itself has to
  // refuse.
  Send(UM_STATE_ADD);
  EXPECT_EQ(Commands(), 0u) << "a seventh state cannot be added";
}

TEST_F(IndicatorPage, RemovingSelectsTheStateBeforeOrTheNewFirstOne) {
  for (int k = 0; k < 3; ++k) Send(UM_STATE_ADD);  // green, red, yellow, grey, grey; selected 3
  constexpr Gdiplus::ARGB G = 0xFF7CFC00u, R = 0xFFFF0000u, Y = 0xFFFFFF00u, A = 0xFFA3A3A3u;
  const struct {
    int select;
    int selectedAfter;
    // Each row works on what the one before left. From G, R, Y, A, A, removing 3 leaves G, R, Y, A
    // with 2 selected; removing 0 leaves R, Y, A with the new first one selected; removing 2
    // leaves R, Y with 1 selected.
    std::vector<Gdiplus::ARGB> colours1After;
  } cases[] = {{3, 2, {G, R, Y, A}}, {0, 0, {R, Y, A}}, {2, 1, {R, Y}}};
  for (const auto& c : cases) {
    if (P().Selected() != c.select) PressTile(c.select);
    g_pDataMgr->commandStack.Clear();
    Send(UM_STATE_REMOVE);
    EXPECT_EQ(Commands(), 1u);
    EXPECT_EQ(P().Selected(), c.selectedAfter) << c.select;
    EXPECT_EQ(element->colors1, c.colours1After) << c.select;
    EXPECT_EQ(P().colour1.color, element->colors1[size_t(c.selectedAfter)]);
  }
  ASSERT_EQ(element->StateCount(), 2);
  EXPECT_FALSE(RemoveDisabled());
  Send(UM_STATE_REMOVE);
  EXPECT_TRUE(RemoveDisabled()) << "one state left";
  g_pDataMgr->commandStack.Clear();
  Send(UM_STATE_REMOVE);
  EXPECT_EQ(Commands(), 0u);
  EXPECT_EQ(element->StateCount(), 1);
}

TEST_F(IndicatorPage, SelectingAStateChangesThePreviewsAndMakesNoCommand) {
  PickColor(P().colour1, 0xFF0000FFu);  // state 0 blue
  g_pDataMgr->commandStack.Clear();
  // Read after the colour change, so that the increase expected below comes from the selection
  // alone.
  const int refreshes = design.refreshes;
  PressTile(1);
  EXPECT_EQ(Commands(), 0u);
  EXPECT_EQ(P().Selected(), 1);
  // The selection is written into the lamp although no command records it.
  EXPECT_EQ(element->state, 1);
  EXPECT_GT(design.refreshes, refreshes);
  EXPECT_EQ(P().colour1.color, 0xFFA3A3A3u) << "the buttons show state 1";
  auto* provider = dynamic_cast<CFuncIndicatorState*>(P().lampPicker.Provider());
  ASSERT_NE(provider, nullptr);
  EXPECT_EQ(provider->color1, 0xFFA3A3A3u) << "the styles are drawn in state 1's colours";
}

TEST_F(IndicatorPage, EachEditOfTheStatesIsOneCommandThatUndoesExactly) {
  Send(UM_STATE_ADD);  // three states, the red one selected
  using T = IndicatorPage;
  using E = GMbIndicatorState;
  // The order of the rows matters: the move looks for the colour and style that earlier rows gave
  // state 1, now at index 2. The addition then lands at index 3 and makes four states, and the
  // removal brings them back to three.
  const std::vector<PageChange<T, E>> changes = {
      {"colour 1", [](T& t) { PickColor(t.P().colour1, 0xFF00FFFFu); }, [](const E& e) { return e.colors1[1] == 0xFF00FFFFu; }},
      {"colour 2", [](T& t) { PickColor(t.P().colour2, 0xFF008080u); }, [](const E& e) { return e.colors2[1] == 0xFF008080u; }},
      {"lamp style", [](T& t) { t.PickOption(t.P().lampPicker, 7); }, [](const E& e) { return e.lampStyles[1] == 7; }},
      {"move", [](T& t) { t.PressTile(1, 2); },
       [](const E& e) { return e.colors1[2] == 0xFF00FFFFu && e.lampStyles[2] == 7 && e.state == 2; }},
      {"add", [](T& t) { t.Send(UM_STATE_ADD); }, [](const E& e) { return e.StateCount() == 4 && e.state == 3; }},
      {"remove", [](T& t) { t.Send(UM_STATE_REMOVE); }, [](const E& e) { return e.StateCount() == 3; }},
  };
  PlayEachChange<T, E>(*this, changes);
}

TEST_F(IndicatorPage, ACommitCarriesTheRectangleWithOneDecimal) {
  element->fitLayer = 0;
  // The centre and the size are rounded, not the corner. The height 40.26 becomes 40.3, and the
  // centre 20 + 20.13 = 40.13 becomes 40.1, so the top edge ends near 19.95. Rounding the top edge
  // instead would put the centre at 40.15.
  element->rect = Draw3::Position(Gdiplus::RectF(10.04f, 20.0f, 30.0f, 40.26f));
  page->LoadElement(element);
  PickColor(P().colour1, 0xFF0000FFu);
  EXPECT_FLOAT_EQ(element->rect.Width, 30.0f);
  EXPECT_FLOAT_EQ(element->rect.Height, 40.3f);
  EXPECT_FLOAT_EQ(element->rect.X + element->rect.Width / 2, 25.0f);
  EXPECT_FLOAT_EQ(element->rect.Y + element->rect.Height / 2, 40.1f);
}

TEST_F(IndicatorPage, ALampWithoutStatesOrWithItsStateOutsideThemStillLoads) {
  element->state = 9;
  page->LoadElement(element);
  EXPECT_EQ(P().Selected(), 1) << "the nearest state";
  // A state is one index across these three lists, so they are emptied together.
  element->lampStyles.clear();
  element->colors1.clear();
  element->colors2.clear();
  element->state = 0;
  page->LoadElement(element);
  EXPECT_TRUE(P().strip.Pictures().empty());
  PickColor(P().colour1, 0xFF0000FFu);  // nothing to colour, nothing breaks
  g_pDataMgr->commandStack.Clear();
  Send(UM_STATE_ADD);
  EXPECT_EQ(Commands(), 1u);
  ASSERT_EQ(element->StateCount(), 1);
  // With no state to follow, the colours begin at green, the first of the cycle.
  EXPECT_EQ(element->colors1[0], 0xFF7CFC00u);
}

}  // namespace
}  // namespace pagetest
