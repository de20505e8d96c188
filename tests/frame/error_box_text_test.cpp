#include <gtest/gtest.h>

#include "app/damaged_archive.h"
#include "app/error_box.h"

struct ErrorTextCase {
  const char* message;
  const char* shown;
};

class ErrorBoxText_ : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxText_, AddsAFullStopOnlyAfterCharactersSortingAboveIt) {
  EXPECT_EQ(ErrorBoxText(QString::fromUtf8(GetParam().message)).toStdString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxText_,
    ::testing::Values(ErrorTextCase{"File not found", "File not found."},
                      ErrorTextCase{"I/O error 5", "I/O error 5."},       // digits sort above "."
                      ErrorTextCase{"Already ends.", "Already ends."},
                      ErrorTextCase{"Bang!", "Bang!"},                    // "!" sorts below "."
                      ErrorTextCase{"Dash -", "Dash -"},                  // "-" is just below "."
                      ErrorTextCase{"Slash /", "Slash /."},               // "/" is just above "."
                      ErrorTextCase{"Hibás fájlnév ő", "Hibás fájlnév ő."},
                      ErrorTextCase{"", ""}));

TEST(DamagedArchiveText, IsTheThreeLinesJoinedByLineFeedAndCarriageReturn) {
  EXPECT_EQ(DamagedArchiveText().toStdString(),
            "Sérült adatfile !\n\rA program befejezi futását, kilépés után\n\r"
            "kérem telepítse újra a programot.");
}
