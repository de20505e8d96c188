// vumli-boardgen writes exactly the committed boards and their list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "game/shipped_boards.h"
#include "tests/game/temp_folder.h"

namespace fs = std::filesystem;

TEST(BoardGenerator, ReproducesTheCommittedBoardsExactly) {
  TTempFolder out;
  const std::string command = std::string("\"") + VUMLI_BOARDGEN + "\" \"" + out.Path().string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const fs::path made = out / BoardsFolderName;
  const fs::path committed = fs::path(VUMLI_SOURCE_DIR) / "assets" / "Data" / BoardsFolderName;
  std::set<std::string> madeNames, committedNames;
  for (const auto& e : fs::directory_iterator(made)) madeNames.insert(e.path().filename());
  for (const auto& e : fs::directory_iterator(committed)) committedNames.insert(e.path().filename());
  EXPECT_EQ(madeNames, committedNames) << "refresh with: vumli-boardgen <source>/assets/Data";
  for (const std::string& name : madeNames) {
    SCOPED_TRACE(name);
    if (committedNames.count(name)) {
      EXPECT_EQ(ReadBytes(made / name), ReadBytes(committed / name));
    }
  }
}

TEST(BoardGenerator, RefusesAMissingOutputFolderArgument) {
  const std::string command = std::string("\"") + VUMLI_BOARDGEN + "\" > /dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
}
