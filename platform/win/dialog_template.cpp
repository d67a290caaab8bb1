/*
 * Turns the text form of a dialog template into a DialogTemplate and caches the outcome by id for
 * the life of the process. The text is cut into lines, each line into tokens, and ParseLine
 * applies the tokens to the template being built, handing control lines to ParseControl. Style
 * words pass through ApplyStyles, which edits the style and exStyle it is given. Helpers report
 * bad input by throwing Fault; ParseDialogTemplate catches it and adds the source and line number.
 * FindDialogTemplate and LoadDialogTemplates share one mutex-guarded cache, so a resource is
 * parsed once, whether or not it succeeds.
 */
#include "platform/win/dialog_template.h"

#include <charconv>
#include <map>
#include <memory>
#include <mutex>

#include "platform/sys/utf.h"
#include "platform/win/constants.h"
#include "platform/win/controls.h"
#include "resources/resource_registry.h"

namespace win {

namespace {

// The quoted flag outlives the quotes because the grammar depends on it: "12" in quotes is text
// and is refused where a number is expected, and an empty quoted text is still a token.
struct Token {
  std::string text;
  bool quoted = false;
};

// The only exception ParseDialogTemplate turns into an error message; another type thrown while
// parsing would pass through to the caller. The text carries no position, since the line number is
// added at the catch.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Splits one line at blanks; the carriage return counts as a blank so that CRLF files parse alike.
// A # starts a comment only where a token could begin: a#b stays one word, and a # inside quotes
// is text. The line is already cut at the newline, so quoted text cannot span lines and needs \n
// for a break.
std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token t{"", true};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        // A backslash takes the next character literally except for n and t, which is how a quote
        // or a backslash gets into the text. As the last character of the line it is kept as it
        // is, and the missing closing quote then raises the Fault.
        if (d == '\\' && i < line.size()) {
          const char e = line[i++];
          t.text.push_back(e == 'n' ? '\n' : e == 't' ? '\t' : e);
        } else {
          t.text.push_back(d);
        }
      }
      if (!closed) throw Fault("unterminated quoted text");
      out.push_back(std::move(t));
    } else {
      Token t;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text.push_back(line[i++]);
      out.push_back(std::move(t));
    }
  }
  return out;
}

// Converts the exception type so that bad UTF-8 is reported with its line like other template
// errors instead of escaping the parser.
std::wstring Wide(const std::string& s) {
  try {
    return sys::FromUtf8(s);
  } catch (const sys::TextConversionError&) {
    throw Fault("text that is not UTF-8");
  }
}

// Accepts decimal or 0x-prefixed hexadecimal with an optional leading minus, and only if the whole
// string is used up: "-0x10" gives -16, "12px" gives nothing. The prefix is skipped by hand
// because from_chars does not accept it. An empty result is not an error here; ApplyStyles uses it
// to tell words from numbers.
std::optional<long long> Number(const std::string& s) {
  long long v = 0;
  const char* b = s.data();
  const char* e = b + s.size();
  int base = 10;
  bool negative = false;
  if (b != e && *b == '-') {
    negative = true;
    ++b;
  }
  if (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X')) {
    base = 16;
    b += 2;
  }
  auto [p, ec] = std::from_chars(b, e, v, base);
  if (ec != std::errc() || p != e || b == e) return std::nullopt;
  return negative ? -v : v;
}

// Limits values to the signed 16-bit range; what names the expected value in the message. Style
// bits do not come through here, as they need the full 32 bits.
int Int(const Token& t, const char* what) {
  auto v = t.quoted ? std::nullopt : Number(t.text);
  if (!v || *v < -32768 || *v > 32767) throw Fault(std::string("expected a number for ") + what + ", found '" + t.text + "'");
  return static_cast<int>(*v);
}

enum class Space { Style, ExStyle };
// One style word: the bits it stands for and which of the two values, style or exStyle, they
// belong to.
struct Word {
  DWORD bits;
  Space space;
};

// Words that mean the same for every window.
const std::map<std::string, Word>& WindowWords() {
  static const std::map<std::string, Word> words = {
      {"child", {WS_CHILD, Space::Style}},
      {"popup", {WS_POPUP, Space::Style}},
      {"visible", {WS_VISIBLE, Space::Style}},
      {"disabled", {WS_DISABLED, Space::Style}},
      {"clipsiblings", {WS_CLIPSIBLINGS, Space::Style}},
      {"clipchildren", {WS_CLIPCHILDREN, Space::Style}},
      {"caption", {WS_CAPTION, Space::Style}},
      {"border", {WS_BORDER, Space::Style}},
      {"dlgframe", {WS_DLGFRAME, Space::Style}},
      {"vscroll", {WS_VSCROLL, Space::Style}},
      {"hscroll", {WS_HSCROLL, Space::Style}},
      {"sysmenu", {WS_SYSMENU, Space::Style}},
      {"thickframe", {WS_THICKFRAME, Space::Style}},
      {"group", {WS_GROUP, Space::Style}},
      {"tabstop", {WS_TABSTOP, Space::Style}},
      {"clientedge", {WS_EX_CLIENTEDGE, Space::ExStyle}},
      {"staticedge", {WS_EX_STATICEDGE, Space::ExStyle}},
      {"transparent", {WS_EX_TRANSPARENT, Space::ExStyle}},
      {"noparentnotify", {WS_EX_NOPARENTNOTIFY, Space::ExStyle}},
      {"controlparent", {WS_EX_CONTROLPARENT, Space::ExStyle}},
      {"toolwindow", {WS_EX_TOOLWINDOW, Space::ExStyle}},
  };
  return words;
}

// Picks the vocabulary by window class because the same word means different bits: "center" is
// DS_CENTER for the dialog, SS_CENTER for a static and ES_CENTER for an edit. An empty class name
// selects the dialog's own words; a class not listed here gets an empty map, leaving it the window
// words and numbers.
const std::map<std::string, DWORD>& ClassWords(const std::wstring& cls) {
  static const std::map<std::string, DWORD> dialog = {
      {"modalframe", DS_MODALFRAME}, {"setfont", DS_SETFONT}, {"3dlook", DS_3DLOOK}, {"fixedsys", DS_FIXEDSYS},
      {"control", DS_CONTROL},       {"center", DS_CENTER},   {"absalign", DS_ABSALIGN}, {"setforeground", DS_SETFOREGROUND},
      {"minimizebox", WS_MINIMIZEBOX}, {"maximizebox", WS_MAXIMIZEBOX}};
  static const std::map<std::string, DWORD> statics = {
      {"center", SS_CENTER},     {"right", SS_RIGHT},           {"notify", SS_NOTIFY},   {"noprefix", SS_NOPREFIX},
      {"sunken", SS_SUNKEN},     {"centerimage", SS_CENTERIMAGE}, {"ownerdraw", SS_OWNERDRAW}, {"simple", SS_SIMPLE},
      {"bitmap", SS_BITMAP},     {"etchedhorz", SS_ETCHEDHORZ}, {"leftnowordwrap", SS_LEFTNOWORDWRAP}};
  static const std::map<std::string, DWORD> buttons = {
      {"lefttext", BS_LEFTTEXT}, {"left", BS_LEFT},   {"right", BS_RIGHT},     {"center", BS_CENTER},
      {"top", BS_TOP},           {"bottom", BS_BOTTOM}, {"vcenter", BS_VCENTER}, {"pushlike", BS_PUSHLIKE},
      {"multiline", BS_MULTILINE}, {"notify", BS_NOTIFY}, {"flat", BS_FLAT},     {"ownerdraw", BS_OWNERDRAW}};
  static const std::map<std::string, DWORD> edits = {
      {"center", ES_CENTER},       {"right", ES_RIGHT},         {"autohscroll", ES_AUTOHSCROLL},
      {"readonly", ES_READONLY},   {"number", ES_NUMBER},       {"password", ES_PASSWORD},
      {"uppercase", ES_UPPERCASE}, {"lowercase", ES_LOWERCASE}, {"nohidesel", ES_NOHIDESEL}};
  static const std::map<std::string, DWORD> none;
  if (cls.empty()) return dialog;
  if (cls == WC_STATIC) return statics;
  if (cls == WC_BUTTON) return buttons;
  if (cls == WC_EDIT) return edits;
  return none;
}

// Applies style words and numbers from tokens[first..] to style and exStyle.
void ApplyStyles(const std::vector<Token>& tokens, std::size_t first, const std::wstring& cls, DWORD& style,
                 DWORD& exStyle) {
  for (std::size_t i = first; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.quoted) throw Fault("unexpected quoted text '" + t.text + "' among the styles");
    // Numbers are tried before words, so "-5" is a number and not the removal of a style called 5.
    // They are always added to style, never to exStyle; the exstyle line in ParseLine relies on
    // this.
    if (auto n = Number(t.text)) {
      style |= static_cast<DWORD>(*n);
      continue;
    }
    if (t.text == "hidden") {
      style &= ~WS_VISIBLE;
      continue;
    }
    // A leading minus clears the word's bits, so "-tabstop" undoes a default from Kinds. All bits
    // of the word go: "-caption" also clears WS_BORDER, which is part of WS_CAPTION.
    const bool remove = t.text.size() > 1 && t.text[0] == '-';
    const std::string word = remove ? t.text.substr(1) : t.text;
    DWORD bits = 0;
    Space space = Space::Style;
    const auto& own = ClassWords(cls);
    if (auto it = own.find(word); it != own.end()) {
      bits = it->second;
      // Ownerdraw replaces the button type rather than adding to it.
      if (cls == WC_BUTTON && word == "ownerdraw" && !remove) style &= ~BS_TYPEMASK;
      // The static's type is an enumerated value in the low bits, not a set of flags, so the old
      // type is cleared first. Without that, "center right" would give 1 | 2 = 3, which is
      // SS_ICON; with it the last word wins. The four words excluded here are real flags outside
      // the mask and combine with a type.
      if (cls == WC_STATIC && word != "notify" && word != "noprefix" && word != "sunken" && word != "centerimage" &&
          !remove)
        style &= ~SS_TYPEMASK;
    } else if (auto jt = WindowWords().find(word); jt != WindowWords().end()) {
      bits = jt->second.bits;
      space = jt->second.space;
    } else {
      throw Fault("unknown style '" + t.text + "'");
    }
    DWORD& target = space == Space::Style ? style : exStyle;
    if (remove) target &= ~bits;
    else target |= bits;
  }
}

// What a control keyword stands for: the window class and the styles it starts with, before the
// words on the line change them.
struct Kind {
  const wchar_t* cls;
  DWORD style;
};

// The "group" keyword here is a group box; the style word "group" is WS_GROUP. They do not clash,
// since a kind is only looked up as the first token of a line. Radio buttons start without
// WS_TABSTOP, so a line that wants it must say so.
const std::map<std::string, Kind>& Kinds() {
  static const std::map<std::string, Kind> kinds = {
      {"static", {WC_STATIC, SS_LEFT | WS_GROUP}},
      {"group", {WC_BUTTON, BS_GROUPBOX}},
      {"push", {WC_BUTTON, BS_PUSHBUTTON | WS_TABSTOP}},
      {"defpush", {WC_BUTTON, BS_DEFPUSHBUTTON | WS_TABSTOP}},
      {"check", {WC_BUTTON, BS_CHECKBOX | WS_TABSTOP}},
      {"autocheck", {WC_BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP}},
      {"radio", {WC_BUTTON, BS_RADIOBUTTON}},
      {"autoradio", {WC_BUTTON, BS_AUTORADIOBUTTON}},
      {"edit", {WC_EDIT, ES_LEFT | WS_BORDER | WS_TABSTOP}},
  };
  return kinds;
}

// Reads a control line from left to right, with i as the next unread token: kind, id, class name
// (only for "control"), caption, x, y, width, height, styles. The item is appended only once the
// whole line has parsed, and items keep the order of their lines.
void ParseControl(const std::vector<Token>& t, DialogTemplate& d) {
  DialogItem item;
  std::size_t i = 1;
  if (t.size() < 2) throw Fault("a control needs an id");
  item.id = Int(t[i++], "the control id");
  if (t[0].text == "control") {
    if (i >= t.size() || !t[i].quoted) throw Fault("expected the quoted class name of the control");
    item.className = Wide(t[i++].text);
    item.style = 0;
  } else {
    auto it = Kinds().find(t[0].text);
    if (it == Kinds().end()) throw Fault("unknown control kind '" + t[0].text + "'");
    item.className = it->second.cls;
    item.style = it->second.style;
  }
  item.style |= WS_CHILD | WS_VISIBLE;
  // An edit may leave out its caption; for other classes it is required, even if empty, so that a
  // forgotten one is reported rather than shifting the meaning of the tokens after it.
  if (i < t.size() && t[i].quoted) item.text = Wide(t[i++].text);
  else if (item.className != WC_EDIT) throw Fault("expected the quoted caption of control " + std::to_string(item.id));
  // Checked once for all four reads below. For push 1 "OK" 10 20 50 14 there are 7 tokens and i is
  // 3, so 3 + 4 just fits.
  if (i + 4 > t.size()) throw Fault("expected x, y, width and height of control " + std::to_string(item.id));
  item.x = Int(t[i++], "x");
  item.y = Int(t[i++], "y");
  item.cx = Int(t[i++], "the width");
  item.cy = Int(t[i++], "the height");
  if (item.cx < 0 || item.cy < 0) throw Fault("negative size of control " + std::to_string(item.id));
  // Comes after the defaults are set, so that "hidden" can take WS_VISIBLE off again and
  // "-tabstop" can remove the kind's tab stop.
  ApplyStyles(t, i, item.className, item.style, item.exStyle);
  d.items.push_back(std::move(item));
}

// Applies one non-empty line to d; t must hold at least one token. headerDone and sized belong to
// ParseDialogTemplate and carry over from line to line: the first makes the "dialog" line come
// first and only once, the second records that a size was given. Words that are not dialog
// settings are taken as control kinds.
void ParseLine(const std::vector<Token>& t, DialogTemplate& d, bool& headerDone, bool& sized) {
  const std::string& key = t[0].text;
  if (t[0].quoted) throw Fault("a line starts with a word, not quoted text");
  if (!headerDone) {
    if (key != "dialog") throw Fault("the template must start with 'dialog <id>'");
    if (t.size() < 2 || t.size() > 3) throw Fault("expected 'dialog <id> [name]'");
    d.id = Int(t[1], "the dialog id");
    if (t.size() == 3) d.name = Wide(t[2].text);
    headerDone = true;
    return;
  }
  if (key == "dialog") throw Fault("a second 'dialog' line");
  if (key == "style") {
    ApplyStyles(t, 1, L"", d.style, d.exStyle);
  } else if (key == "exstyle") {
    DWORD ignored = 0;
    // The class name "-" matches no class, so the dialog's own style words are not accepted here.
    // ApplyStyles adds plain numbers to its style argument, so they are collected in ignored and
    // merged into exStyle afterwards: "exstyle 0x80" sets 0x80 in d.exStyle.
    ApplyStyles(t, 1, L"-", ignored, d.exStyle);
    d.exStyle |= ignored;
  } else if (key == "font") {
    if (t.size() < 3 || !t[1].quoted) throw Fault("expected 'font \"face\" points [weight] [italic]'");
    d.face = Wide(t[1].text);
    d.pointSize = Int(t[2], "the point size");
    std::size_t i = 3;
    // The weight is optional, so a token that is not "italic" is read as the weight. Both 'font
    // "face" 8 italic' and 'font "face" 8 700 italic' are accepted; the reverse order fails at the
    // leftover check.
    if (i < t.size() && t[i].text != "italic") d.weight = Int(t[i++], "the weight");
    if (i < t.size() && t[i].text == "italic") {
      d.italic = true;
      ++i;
    }
    if (i != t.size()) throw Fault("unexpected '" + t[i].text + "' after the font");
    // A font line implies DS_SETFONT, so the template need not name "setfont" itself.
    d.style |= DS_SETFONT;
  } else if (key == "caption") {
    if (t.size() != 2 || !t[1].quoted) throw Fault("expected 'caption \"text\"'");
    d.caption = Wide(t[1].text);
  } else if (key == "size") {
    if (t.size() != 3 && !(t.size() == 6 && t[3].text == "at")) throw Fault("expected 'size <width> <height> [at <x> <y>]'");
    d.cx = Int(t[1], "the width");
    d.cy = Int(t[2], "the height");
    if (t.size() == 6) {
      d.x = Int(t[4], "x");
      d.y = Int(t[5], "y");
    }
    if (d.cx < 0 || d.cy < 0) throw Fault("negative dialog size");
    sized = true;
  } else {
    ParseControl(t, d);
  }
}

}  // namespace

// Parsing stops at the first Fault, so at most one error is reported and a partly filled template
// is never returned. error may be null; it is written only on failure.
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text, const std::string& source,
                                                  std::string* error) {
  DialogTemplate d;
  bool headerDone = false, sized = false;
  int lineNo = 0;
  std::size_t start = 0;
  try {
    // The <= lets a last line without a newline, and even an empty text, go through the loop;
    // start then becomes size + 1 and ends it. Blank and comment-only lines yield no tokens but
    // still count in lineNo.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++lineNo;
      const std::vector<Token> tokens = Tokenize(text.substr(start, end - start));
      if (!tokens.empty()) ParseLine(tokens, d, headerDone, sized);
      start = end + 1;
    }
    // These two checks concern the whole text, so their message carries the number of the last
    // line.
    if (!headerDone) throw Fault("no 'dialog' line");
    if (!sized) throw Fault("no 'size' line");
  } catch (const Fault& f) {
    if (error) *error = "dialog template " + source + ", line " + std::to_string(lineNo) + ": " + f.what();
    return std::nullopt;
  }
  return d;
}

namespace {

// Results of the lookups so far, both maps keyed by dialog id and guarded by m. Holding the
// templates through unique_ptr keeps their addresses fixed.
struct Cache {
  std::mutex m;
  std::map<int, std::unique_ptr<DialogTemplate>> parsed;  // null: absent or faulty
  std::map<int, std::string> errors;
};

// Allocated once and never deleted, so template pointers already handed out stay valid even while
// static objects are destroyed at exit.
Cache& TheCache() {
  static auto* c = new Cache;
  return *c;
}

// The caller must hold c.m; the mutex is not recursive, so this function must not lock it itself.
// Failures are cached as null too, so an absent or faulty template is not looked up or parsed
// again. An error text is stored only when the resource had bytes.
const DialogTemplate* LoadLocked(Cache& c, int id) {
  if (auto it = c.parsed.find(id); it != c.parsed.end()) return it->second.get();
  const auto bytes = dvres::Find(dvres::kDialog, id);
  std::unique_ptr<DialogTemplate> result;
  if (!bytes.empty()) {
    std::string error;
    auto t = ParseDialogTemplate(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                 std::to_string(id), &error);
    // A template whose "dialog" line names another id counts as faulty, although it parsed, so an
    // id cannot return the template written for a different dialog.
    if (t && t->id != id) error = "dialog template " + std::to_string(id) + ", line 1: the file says dialog " + std::to_string(t->id);
    else if (t) result = std::make_unique<DialogTemplate>(std::move(*t));
    if (!result) c.errors[id] = error;
  }
  return (c.parsed[id] = std::move(result)).get();
}

}  // namespace

// The pointer can be used after the lock is released because entries are neither replaced nor
// removed once stored. Null means absent or faulty; the caller does not own the result.
const DialogTemplate* FindDialogTemplate(int id) {
  Cache& c = TheCache();
  std::lock_guard lock(c.m);
  return LoadLocked(c, id);
}

// Goes through the dialog entries of the resource table and returns the error texts of those that
// failed. The lock is held for the whole pass, so a FindDialogTemplate on another thread waits
// until it ends. Templates that parse stay in the cache for later lookups.
std::vector<std::string> LoadDialogTemplates() {
  Cache& c = TheCache();
  std::lock_guard lock(c.m);
  std::vector<std::string> errors;
  for (std::size_t i = 0; i < dvres::detail::kEntryCount; ++i) {
    const auto& e = dvres::detail::kEntries[i];
    if (dvres::kDialog != e.type) continue;
    if (!LoadLocked(c, e.id)) errors.push_back(c.errors[e.id]);
  }
  return errors;
}

}  // namespace win
