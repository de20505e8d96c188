// Every file the game reads at start-up, when a pipe, device or folder stands in its place: the
// read ends at once (it runs in a child with an alarm, so a wait fails the test rather than
// hanging it) and the game goes on as with a damaged or missing file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "archive/zarn_stream_col.h"
#include "child_process.h"
#include "game/board_manifest.h"
#include "game/in_out_error.h"
#include "game/kept_game.h"
#include "game/layout_file.h"
#include "game/shipped_boards.h"
#include "temp_folder.h"

namespace {
constexpr int Handled = 0;      // the reader refused the node as it refuses a damaged file
constexpr int Mishandled = 99;  // it read something out of the node

struct TNode {
  const char* what;
  std::function<std::filesystem::path(const TTempFolder&)> make;
};

struct TReader {
  const char* what;
  std::function<void(const std::filesystem::path&)> read;  // exits Handled or Mishandled, or throws
};

const TNode Nodes[] = {
    {"a pipe",
     [](const TTempFolder& f) {
       const auto at = f / "node";
       if (::mkfifo(at.c_str(), 0666) != 0) throw std::runtime_error("cannot make a pipe");
       return at;
     }},
    {"a device", [](const TTempFolder&) { return std::filesystem::path("/dev/null"); }},
    {"a folder",
     [](const TTempFolder& f) {
       std::filesystem::create_directory(f / "node");
       return f / "node";
     }},
};

const TReader Readers[] = {
    {"the kept game",
     [](const std::filesystem::path& at) {
       std::string problem;
       const bool refused = !ReadKeptGame(at, problem) && !problem.empty();
       std::_Exit(refused ? Handled : Mishandled);
     }},
    {"the list of boards",
     [](const std::filesystem::path& at) {
       try {
         ReadBoardManifest(at);
       } catch (const EBoardManifest&) {
         std::_Exit(Handled);
       }
       std::_Exit(Mishandled);
     }},
    {"a board file",
     [](const std::filesystem::path& at) {
       TBoard layout{};
       try {
         LoadShippedBoard(at, CellIndex(5, 5), layout);
       } catch (const EInOutError& e) {
         std::_Exit(e.ErrorCode() == ioAccessDenied ? Handled : Mishandled);
       }
       std::_Exit(Mishandled);
     }},
    {"a layout file",
     [](const std::filesystem::path& at) {
       TBoard layout{};
       try {
         LoadLayout(at, layout);
       } catch (const EInOutError& e) {
         std::_Exit(e.ErrorCode() == ioAccessDenied ? Handled : Mishandled);
       }
       std::_Exit(Mishandled);
     }},
    {"the data archive",  // its failure to open is what shows the damaged-archive message
     [](const std::filesystem::path& at) {
       TZarnStreams archive;
       try {
         archive.LoadFromFile(at.string());
       } catch (const EFOpenError&) {
         std::_Exit(Handled);
       }
       std::_Exit(Mishandled);
     }},
};
}  // namespace

TEST(NotAFile, EveryStartUpReadRefusesAPipeDeviceOrFolderAtOnce) {
  for (const TNode& node : Nodes) {
    for (const TReader& reader : Readers) {
      TTempFolder folder;
      const std::filesystem::path at = node.make(folder);
      const int code = ExitCodeInChildWithin(10, [&] { reader.read(at); });
      EXPECT_NE(code, -1) << reader.what << " on " << node.what << ": waits on it";
      EXPECT_EQ(code, Handled) << reader.what << " on " << node.what;
    }
  }
}
