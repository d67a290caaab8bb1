// A picture file the program refuses, chosen in each of the pages' picture choosers: the user is
// told which file and why, once, and nothing else changes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "element_page_fixture.h"
#include "model/element_cap.h"
#include "model/image_states.h"
#include "model/knobs.h"
#include "model/picture_element.h"
#include "pages/cap_image_pages.h"
#include "pages/image_state_pages.h"
#include "pages/knob_pages.h"
#include "pages/page_table.h"
#include "platform/sys/utf.h"

namespace pagetest {
namespace {

using GGauge::GDataSystem;

// A file of the given bytes, removed with the object.
class RefusedFile {
 public:
  // The process id keeps test programs running at the same time off each other's files, and the
  // name goes last so that its extension survives: cut.png becomes dv_refused_1234_cut.png.
  RefusedFile(const std::string& name, const std::vector<char>& bytes)
      : path_(std::filesystem::temp_directory_path() / ("dv_refused_" + std::to_string(::getpid()) + "_" + name)) {
    // The stream is a temporary, closed and flushed at the end of the statement, so the file is
    // complete on disk before anything opens it.
    std::ofstream(path_, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  ~RefusedFile() { std::filesystem::remove(path_); }
  std::wstring Path() const { return path_.wstring(); }
  std::wstring Name() const { return path_.filename().wstring(); }

 private:
  std::filesystem::path path_;
};

std::vector<char> ReadAll(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// A BMP header claiming 5000 x 5000 pixels, with no pixels after it.
std::vector<char> HugeBmp() {
  std::vector<char> b(54, 0);
  auto put32 = [&](std::size_t at, uint32_t v) {
    // Lowest byte first, as BMP stores its numbers: 5000 is 0x1388 and goes in as 88 13 00 00.
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  // The claimed file size, 75,000,054 bytes, agrees with the claimed dimensions at three bytes a
  // pixel. The 25,000,000 pixels are over the limit of 4096 x 4096, which is 16,777,216.
  put32(2, 54 + 5000u * 5000u * 3u);
  put32(10, 54);
  put32(14, 40);
  put32(18, 5000);
  put32(22, 5000);
  b[26] = 1;
  b[28] = 24;
  return b;
}

class RefusedPicture : public RegisteredPagesTest {
 protected:
  // Sends the picker the message of a chosen option, without opening its popup. A negative key
  // such as -10 wraps in the unsigned WPARAM and comes back as -10 when cast to int.
  void Pick(CBtnSelectOne& picker, int key) {
    ::SendMessageW(picker.m_hWnd, UM_OPTION_CHOSEN, static_cast<WPARAM>(key), 0);
    backend.Pump();
  }
};

TEST_F(RefusedPicture, EachChooserNamesTheFileAndTheReasonOnceAndChangesNothing) {
  PictureFile good("good", 6, 4);
  std::vector<char> cut = ReadAll(good.Path());
  // The first half keeps the format's signature at the start, so the file is still recognised but
  // its data ends early; that is why its reason differs from that of the text file.
  cut.resize(cut.size() / 2);
  const std::vector<char> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
  const RefusedFile empty("empty.png", {}), truncated("cut.png", cut), notPicture("notes.jpg", text),
      huge("huge.bmp", HugeBmp());
  const struct {
    // Held by reference: a copy would remove the file from disk when it was destroyed, while the
    // test still needs it.
    const RefusedFile& file;
    const wchar_t* reason;
  } files[] = {
      {empty, L"is not a BMP, JPEG, GIF, PNG or TIFF picture"},
      {truncated, L"is damaged or cut short"},
      {notPicture, L"is not a BMP, JPEG, GIF, PNG or TIFF picture"},
      {huge, L"has more pixels than 4096 x 4096"},
  };

  // Each chooser: what opens it, and the picker (if any) that must show the element's style after.
  struct Chooser {
    const char* name;
    GDataSystem* element;
    std::function<void()> open;
    CBtnSelectOne* picker;
  };
  auto* cap = Add<GGauge::GMemberCap>();
  // A style set by hand, so that going back to it can be told from falling back to a new element's
  // style.
  cap->SetStyle(9);
  auto* picture = Add<GGauge::GMbImage>();
  auto* states = Add<GGauge::GMbImageState>();
  auto* knob = Add<GGauge::GMbImageKnob>();
  Show(cap);
  auto& capPage = PageOf<CDlgSetting_Cap>(cap);
  Show(picture);
  auto& picturePage = PageOf<CDlgSetting_Image>(picture);
  Show(states);
  auto& statesPage = PageOf<CDlgSetting_ImageState>(states);
  Show(knob);
  auto& knobPage = PageOf<CDlgSetting_ImageKnob>(knob);
  // Both ways in are covered: picking the user picture's key, -10, and pressing the button. The
  // picture's entry has no picker to check, hence the null.
  const Chooser choosers[] = {
      {"the cap's user picture style", cap, [&] { Pick(capPage.stylePicker, -10); }, &capPage.stylePicker},
      {"the picture's Choose...", picture,
       [&] { msg::ButtonClicked::Send(picturePage.fillPage.m_hWnd, &picturePage.fillPage.chooseButton); }, nullptr},
      {"the image states' user picture style", states, [&] { Pick(statesPage.stylePicker, -10); }, &statesPage.stylePicker},
      {"the image states' Choose...", states,
       [&] { msg::ButtonClicked::Send(statesPage.fillPage.m_hWnd, &statesPage.fillPage.chooseButton); },
       &statesPage.stylePicker},
      {"the picture knob's user picture style", knob, [&] { Pick(knobPage.stylePicker, -10); }, &knobPage.stylePicker},
  };

  for (const Chooser& chooser : choosers) {
    Show(chooser.element);
    const int key = chooser.picker ? chooser.picker->currentKey : 0;
    for (const auto& f : files) {
      SCOPED_TRACE(std::string(chooser.name) + ", " + sys::ToUtf8(f.file.Name()));
      const std::vector<uint8_t> before = Bytes(*chooser.element);
      const std::size_t commands = Commands();
      const std::size_t boxes = backend.MessageBoxCalls().size();
      backend.QueueFileDialogAnswer(f.file.Path());
      chooser.open();
      backend.Pump();

      const auto calls = backend.MessageBoxCalls();
      // Stops the test here if no box came, since back() on an empty list is undefined.
      ASSERT_EQ(calls.size(), boxes + 1) << "one message";
      const auto& box = calls.back();
      EXPECT_EQ(box.caption, L"Dravimont");
      EXPECT_EQ(box.owner, frame.m_hWnd) << "over the designer's window";
      EXPECT_TRUE(box.type & MB_ICONERROR);
      EXPECT_NE(box.text.find(f.file.Path()), std::wstring::npos) << sys::ToUtf8(box.text);
      EXPECT_NE(box.text.find(f.reason), std::wstring::npos) << sys::ToUtf8(box.text);

      EXPECT_EQ(Commands(), commands);
      // The bytes catch a change to the element that was made without a command.
      EXPECT_EQ(Bytes(*chooser.element), before);
      if (chooser.picker) {
        EXPECT_EQ(chooser.picker->currentKey, key) << "back on the element's style";
      }
    }
  }

  // A picture that loads says nothing.
  const std::size_t boxes = backend.MessageBoxCalls().size();
  Show(picture);
  backend.QueueFileDialogAnswer(good.Path());
  msg::ButtonClicked::Send(picturePage.fillPage.m_hWnd, &picturePage.fillPage.chooseButton);
  backend.Pump();
  EXPECT_EQ(backend.MessageBoxCalls().size(), boxes);
  // One command in the whole test: the refused files before it, four for each of five choosers,
  // added none.
  EXPECT_EQ(Commands(), 1u);
}

}  // namespace
}  // namespace pagetest
