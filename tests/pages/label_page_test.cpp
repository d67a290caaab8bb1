/*
 * Drives the label settings page through its own controls and checks what reaches the label and
 * the command stack. A typed value goes in as window text and is then committed; the font settings
 * are reached through the sub-page the page holds. The first test pairs each action with a check
 * of the label, the second looks at how typed numbers are held, the third at loads and a commit
 * that must leave no command.
 */
#include "controls/font_popup.h"
#include "page_changes.h"
#include "pages/label_page.h"

namespace pagetest {
namespace {

using GGauge::GMemberLabel;

class LabelPage : public ElementPageTest<CDlgSetting_Label, GMemberLabel> {
 public:
  CFloatEdit& Edit(int id) { return *page->EditOf(id); }
  CDlgHelper_Font& Font() { return *page->FontPage(); }
  CTextEdit& Text() {
    // The static_cast checks nothing, so control 259 has to be a CTextEdit with a permanent window
    // object.
    return *static_cast<CTextEdit*>(CWnd::FromHandlePermanent(::GetDlgItem(page->m_hWnd, 259)));
  }
  static void TypeText(CTextEdit& edit, const wchar_t* text) {
    edit.SetWindowText(text);
    edit.Commit();
  }
};

TEST_F(LabelPage, EveryControlMakesOneCommandThatUndoesAndRedoesExactly) {
  using T = LabelPage;
  const std::vector<PageChange<T, GMemberLabel>> changes = {
      {"text", [](T& t) { TypeText(t.Text(), L"km/h"); }, [](const GMemberLabel& e) { return e.text == L"km/h"; }},
      {"empty text", [](T& t) { TypeText(t.Text(), L""); }, [](const GMemberLabel& e) { return e.text.empty(); }},
      {"x", [](T& t) { Type(t.Edit(257), L"150"); }, [](const GMemberLabel& e) { return e.x == 150.0; }},
      {"y", [](T& t) { Type(t.Edit(258), L"-20"); }, [](const GMemberLabel& e) { return e.y == -20.0; }},
      {"angle", [](T& t) { Type(t.Edit(260), L"45"); }, [](const GMemberLabel& e) { return e.angle == 45.0; }},
      {"bold", [](T& t) { Click(t.Font(), 251); }, [](const GMemberLabel& e) { return e.font.bold == 1; }},
      {"colour", [](T& t) { PickColor(t.Font().colorButton, 0xFFCC0000u); },
       [](const GMemberLabel& e) { return e.font.color == 0xFFCC0000u; }},
      {"size", [](T& t) { Type(t.Font().sizeEdit, L"14"); }, [](const GMemberLabel& e) { return e.font.size == 14.0; }},
      {"face", [](T& t) {
         // A local popup carries the face, and the message hands its address to the font page.
         CFontComboPopWnd popup;
         popup.face = L"Verdana";
         msg::FontChosen::Send(t.Font().m_hWnd, &popup);
       },
       [](const GMemberLabel& e) { return e.font.face == L"Verdana"; }},
  };
  PlayEachAsOneCommand(*this, *element, changes);
}

TEST_F(LabelPage, TheAngleIsClampedAndTheAnchorIsNot) {
  const struct {
    int id;
    const wchar_t* typed;
    // A member pointer lets one loop check three fields: 400 typed into 260 must be stored as 360
    // in angle, while -20 typed into 257 stays -20 in x.
    double GMemberLabel::*field;
    double stored;
  } cases[] = {
      {260, L"400", &GMemberLabel::angle, 360}, {260, L"-5", &GMemberLabel::angle, 0},
      {257, L"150", &GMemberLabel::x, 150},     {257, L"-20", &GMemberLabel::x, -20},
      {258, L"1000", &GMemberLabel::y, 1000},   {258, L"-33.3", &GMemberLabel::y, -33.3},
  };
  for (const auto& c : cases) {
    Type(Edit(c.id), c.typed);
    EXPECT_EQ(element->*c.field, c.stored) << c.id << " " << c.typed;
  }
  ASSERT_NE(Edit(260).PopButton(), nullptr);
  EXPECT_EQ(Edit(260).PopButton()->maximum, 360.0);
  EXPECT_EQ(Edit(257).PopButton(), nullptr);
}

TEST_F(LabelPage, LoadingAnotherLabelCommitsNothingAndUnchangedTextIsNoCommand) {
  GMemberLabel other;
  other.text = L"Other";
  other.x = 12.5;
  other.font.face = L"Verdana";
  Show(&other);
  EXPECT_EQ(Text().storedText, L"Other");
  EXPECT_EQ(Edit(257).value, 12.5);
  Show(element);
  // The text typed is the one already stored; the count after it also covers the two loads above.
  TypeText(Text(), element->text.c_str());
  EXPECT_EQ(Commands(), 0u);
}

}  // namespace
}  // namespace pagetest
