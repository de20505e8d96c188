#pragma once
// File input/output errors of the layout files, reported with the run time's codes and texts.
#include <stdexcept>
#include <string>

// Codes with a text of their own; every other code reads "I/O error <code>".
inline constexpr int ioFileNotFound = 2;
inline constexpr int ioInvalidFilename = 3;
inline constexpr int ioTooManyOpenFiles = 4;
inline constexpr int ioAccessDenied = 5;
inline constexpr int ioReadBeyondEnd = 100;
inline constexpr int ioDiskFull = 101;
// Device faults while reading or writing (the system's EIO).
inline constexpr int ioWriteFault = 29;
inline constexpr int ioReadFault = 30;
// Every other system error is "I/O error <1000 + errno>" (ESRCH: "I/O error 1003"): above every code
// with a text of its own and the device-fault codes, so no errno can show another error's text.
inline constexpr int ioSystemErrorBase = 1000;

// The text shown for a code: "File not found", "Disk full", ... or "I/O error 32".
std::string InOutErrorMessage(int code);

class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(int errorCode);
  int ErrorCode() const { return errorCode_; }

 private:
  int errorCode_;
};

enum class TFileDirection { Reading, Writing };

// The code for a failed system call's errno. ENOENT is "File not found" here; a name whose
// folder is missing is told apart by the caller, which knows the name. Errors without a code of
// their own get ioSystemErrorBase + errno.
int InOutCodeForErrno(int err, TFileDirection direction);
