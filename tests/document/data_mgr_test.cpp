/*
 * Exercises the document manager with real files in a temporary directory and a simulated window
 * system. A save runs from a notification through the file dialog to the written document, with
 * queued answers in place of a user. Other tests follow Bind and Unbind as they take over and let
 * go of the design, the control hook and the host's buttons. The hook and the registry factory are
 * set through static functions, so the tests that set them clear them again.
 */
#include "document/data_mgr.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "controls/cartoon_button.h"
#include "platform/win/hooks.h"
#include "tests/controls/control_fixture.h"
#include "tests/document/doc_fixture.h"

namespace {

namespace fs = std::filesystem;
using doctest::MakeRoot;

std::vector<uint8_t> ReadFile(const fs::path& path) {
  // Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty vector.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Succeeds at each step, so it stays in the lists, and counts live instances in the caller's
// variable to show when the manager deletes one.
class CountedCommand : public CCommand {
 public:
  explicit CountedCommand(int& alive) : alive_(alive) { ++alive_; }
  ~CountedCommand() override { --alive_; }
  int Execute() override { return 1; }
  int Apply(int) override { return 1; }

 private:
  int& alive_;
};

class DataMgrTest : public ctltest::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The process id and the test name keep overlapping runs out of each other's directory.
    dir = fs::temp_directory_path() / ("dv_doc_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    mgr.document = &document;
    mgr.currentRoot = MakeRoot({2, 1});
  }
  void TearDown() override {
    // Removing entries needs write access to the directory, so the owner's rights are added first.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
    ControlTest::TearDown();
  }
  void Save() {
    // Notify gives 0 whether the save worked, failed or was cancelled, so the tests judge it by
    // dialogs, message boxes and files.
    NotifyRecord record{NOTIFY_SAVE, 0, 0};
    EXPECT_EQ(mgr.Notify(&record), 0);
  }
  fs::path dir;
  // Declared before mgr, which holds its address, so it is destroyed after it.
  GGauge::GaugeDocument document;
  CDataMgr mgr;
};

TEST_F(DataMgrTest, SaveAsksForTheFixedNameAndWritesTheSealedDocument) {
  const fs::path target = dir / "one.gauge";
  // The first save gets a path and the second is cancelled. The second request shows whether the
  // name just used would be offered again.
  backend.QueueFileDialogAnswer(target.wstring());
  backend.QueueFileDialogAnswer(std::nullopt);
  Save();
  Save();
  const auto requests = backend.FileDialogRequests();
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& r : requests) {
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.owner, nullptr);
    EXPECT_EQ(r.initialFile, L"gauge1.gauge") << "never the last path";
    EXPECT_EQ(r.defaultExt, L"gauge");
    ASSERT_EQ(r.filters.size(), 1u);
    EXPECT_EQ(r.filters[0].first, L"Dravimont (*.gauge)");
    EXPECT_EQ(r.filters[0].second, L"*.gauge");
    EXPECT_EQ(r.flags & (OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR),
              OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR);
  }
  EXPECT_EQ(ReadFile(target), doctest::Bytes(*mgr.currentRoot));
  EXPECT_EQ(document.root, nullptr) << "the holder never keeps the design";
  EXPECT_TRUE(backend.MessageBoxCalls().empty());
}

TEST_F(DataMgrTest, NothingIsAskedOrWrittenWithoutALayerOrWhenCancelled) {
  // A root without layers and a missing root both end the save before the dialog, so no answer is
  // queued for them.
  mgr.currentRoot = MakeRoot({});
  Save();
  EXPECT_TRUE(backend.FileDialogRequests().empty());
  mgr.currentRoot.reset();
  Save();
  EXPECT_TRUE(backend.FileDialogRequests().empty());

  mgr.currentRoot = MakeRoot({1});
  backend.QueueFileDialogAnswer(std::nullopt);
  Save();
  EXPECT_EQ(backend.FileDialogRequests().size(), 1u);
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_TRUE(backend.MessageBoxCalls().empty());
}

TEST_F(DataMgrTest, OtherCodesDoNothing) {
  for (int code : {0, 128, 130, -129}) {
    NotifyRecord record{code, 0, 0};
    EXPECT_EQ(mgr.Notify(&record), 0);
  }
  EXPECT_TRUE(backend.FileDialogRequests().empty());
}

// A failed save names the file and the reason, keeps the old file and the design.
TEST_F(DataMgrTest, FailedSaveIsReportedAndKeepsTheOldFile) {
  // Just the file is read-only. Its directory stays writable, so renaming a temporary file over it
  // would succeed; the refusal expected here has to come from the file's own permissions.
  const fs::path readOnly = dir / "kept.gauge";
  { std::ofstream(readOnly, std::ios::binary) << "old document"; }
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const fs::path folderTarget = dir / "folder.gauge";
  fs::create_directories(folderTarget / "inside");
  // A document that was there is left as it was; for a new one nothing was written.
  const std::wstring leftAlone = L"The file was left as it was.", nothing = L"Nothing was written.";
  struct Case {
    fs::path path;
    std::wstring reason, outcome;
  };
  const Case cases[] = {
      {dir / "missing" / "x.gauge", L"No such file or directory", nothing},
      {readOnly, L"Permission denied", leftAlone},
      {folderTarget, L"Is a directory", leftAlone},
  };
  int commands = 0;
  mgr.ExecuteCommand(new CountedCommand(commands));
  const auto before = doctest::Bytes(*mgr.currentRoot);
  for (const auto& c : cases) {
    backend.QueueFileDialogAnswer(c.path.wstring());
    if (fs::exists(c.path)) backend.QueueMessageBoxAnswer(IDYES);  // the overwrite prompt
    Save();
    const auto boxes = backend.MessageBoxCalls();
    ASSERT_FALSE(boxes.empty()) << c.path;
    const std::wstring& text = boxes.back().text;
    EXPECT_NE(text.find(c.path.wstring()), std::wstring::npos) << text;
    EXPECT_NE(text.find(c.reason), std::wstring::npos) << text;
    EXPECT_NE(text.find(c.outcome), std::wstring::npos) << text;
    // The two outcome sentences exclude each other, so the one that does not fit the target must
    // be absent.
    EXPECT_EQ(text.find(c.outcome == leftAlone ? nothing : leftAlone), std::wstring::npos) << text;
    EXPECT_NE(boxes.back().type & MB_ICONERROR, 0u);
  }
  // One error box for each of the three saves, plus an overwrite prompt for the two targets that
  // exist.
  EXPECT_EQ(backend.MessageBoxCalls().size(), 3u + 2u);
  const auto kept = ReadFile(readOnly);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "old document");
  EXPECT_TRUE(fs::is_directory(folderTarget / "inside"));
  EXPECT_EQ(doctest::Bytes(*mgr.currentRoot), before);
  EXPECT_EQ(mgr.commandStack.undoList.size(), 1u);
  EXPECT_EQ(mgr.editCounter, 1);
  // No temporary file is left behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
  // The two are kept.gauge and folder.gauge; the folder "missing" is not created.
  EXPECT_EQ(entries, 2);
}

TEST_F(DataMgrTest, BindDeletesRootsAndCommandsAndTakesTheDocumentRoot) {
  int commands = 0;
  mgr.ExecuteCommand(new CountedCommand(commands));
  mgr.ExecuteCommand(new CountedCommand(commands));
  // Leaves one command in each list, so that Bind has both to clear.
  mgr.commandStack.Undo();
  mgr.pendingRoot = MakeRoot({1});
  document.startUpRoot = MakeRoot({3}, L"s");
  // root is a plain pointer to the tree that startUpRoot owns. Bind moves the ownership to
  // currentRoot and clears both; the address saved below shows that the tree is handed over, not
  // copied.
  document.root = document.startUpRoot.get();
  GGauge::GDataRoot* startUp = document.root;
  mgr.Bind(nullptr, nullptr);
  EXPECT_EQ(commands, 0);
  EXPECT_TRUE(mgr.commandStack.undoList.empty());
  EXPECT_TRUE(mgr.commandStack.redoList.empty());
  EXPECT_EQ(mgr.pendingRoot, nullptr);
  EXPECT_EQ(mgr.currentRoot.get(), startUp);
  EXPECT_EQ(document.startUpRoot, nullptr);
  EXPECT_EQ(document.root, nullptr);
  EXPECT_EQ(mgr.editCounter, 0);
  mgr.Unbind();
  EXPECT_EQ(mgr.currentRoot, nullptr);
}

// Hands each call on to the next hook, so that the test's hook swallows nothing.
LRESULT PassOn(int code, WPARAM w, LPARAM l) { return CallNextHookEx(nullptr, code, w, l); }

TEST_F(DataMgrTest, BindInstallsTheControlHookOnceAndUnbindRemovesIt) {
  HHOOK handle = nullptr;
  // Comes before Bind, which installs the hook and stores its handle through this pointer; Unbind
  // sets it back to null.
  CDataMgr::SetControlHook(&PassOn, &handle);
  mgr.Bind(nullptr, nullptr);
  HHOOK first = handle;
  EXPECT_NE(first, nullptr);
  mgr.Bind(nullptr, nullptr);
  EXPECT_EQ(handle, first) << "installed once";
  mgr.Unbind();
  EXPECT_EQ(handle, nullptr);
  // handle is a local variable, so its address is withdrawn from the manager before it goes out of
  // scope.
  CDataMgr::SetControlHook(nullptr, nullptr);
}

TEST_F(DataMgrTest, HostButtonsFollowTheLists) {
  GdiCanvas strip;
  ctltest::MakeStrip(strip, 6, 20, 20);
  CCartoonButton undo, redo;
  undo.Create(BTN_PUSH, &page, CRect(0, 0, 20, 20), IDC_HOST_UNDO, {0, 1, 2, 3, 4, 5}, strip, 0, 0, 6, FALSE);
  redo.Create(BTN_PUSH, &page, CRect(20, 0, 40, 20), IDC_HOST_REDO, {0, 1, 2, 3, 4, 5}, strip, 0, 0, 6, FALSE);
  // The manager is given the page, not the buttons, which are children of it with the ids for undo
  // and redo.
  mgr.Bind(nullptr, &page);
  int commands = 0;
  mgr.ExecuteCommand(new CountedCommand(commands));
  EXPECT_EQ(undo.disabled, 0);
  EXPECT_EQ(redo.disabled, 1);
  mgr.commandStack.Undo();
  // The undo went straight to the stack, so the refresh is asked for here; ExecuteCommand below
  // refreshes the buttons itself.
  mgr.UpdateUndoRedoButtons();
  EXPECT_EQ(undo.disabled, 1);
  EXPECT_EQ(redo.disabled, 0);
  mgr.ExecuteCommand(new CountedCommand(commands));
  EXPECT_EQ(undo.disabled, 0);
  EXPECT_EQ(redo.disabled, 1) << "a new edit empties the redo list";
  // The undone command died with the redo list, which leaves the new one.
  EXPECT_EQ(commands, 1);
  mgr.Unbind();
}

TEST_F(DataMgrTest, FailedCommandLeavesNoTraceButCounts) {
  struct Failing : CCommand {
    int Execute() override { return 0; }
    int Apply(int) override { return 0; }
  };
  mgr.ExecuteCommand(new Failing);
  EXPECT_TRUE(mgr.commandStack.undoList.empty());
  EXPECT_EQ(mgr.editCounter, 1);
}

TEST_F(DataMgrTest, ResourcesAndTheRegistryComeAndGoTogether) {
  struct Registry : IPageRegistry {
    explicit Registry(int& alive) : alive_(alive) { ++alive_; }
    ~Registry() override { --alive_; }
    int Notify(const NotifyRecord*) override { return 0; }
    void RemoveAll() override {}
    void BindLayerTree(CMultiLayerControl*) override {}
    CMultiLayerControl* GetLayerTree() const override { return nullptr; }
    int& alive_;
  };
  // Static, so that the factory lambda can use it without a capture.
  static int alive = 0;
  CDataMgr::SetPageRegistryFactory([]() -> std::unique_ptr<IPageRegistry> { return std::make_unique<Registry>(alive); });
  mgr.CreateResources();
  EXPECT_NE(mgr.fontSet, nullptr);
  EXPECT_NE(mgr.colorTable, nullptr);
  EXPECT_NE(mgr.sharedImages, nullptr);
  EXPECT_EQ(alive, 1);
  mgr.FreeResources();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(mgr.fontSet, nullptr);
  CDataMgr::SetPageRegistryFactory(nullptr);
}

TEST(DataMgrInstance, CreateAndDeleteTheOneInstance) {
  CDataMgr* first = CDataMgr::CreateInstance();
  EXPECT_EQ(first, g_pDataMgr);
  // A second call returns the existing instance and counts no references: one DeleteInstance is
  // enough to end it.
  EXPECT_EQ(CDataMgr::CreateInstance(), first);
  CDataMgr::DeleteInstance();
  EXPECT_EQ(g_pDataMgr, nullptr);
}

}  // namespace
