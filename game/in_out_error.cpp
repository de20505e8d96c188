#include "game/in_out_error.h"

#include <cerrno>

std::string InOutErrorMessage(int code) {
  switch (code) {
    case ioFileNotFound: return "File not found";
    case ioInvalidFilename: return "Invalid filename";
    case ioTooManyOpenFiles: return "Too many open files";
    case ioAccessDenied: return "File access denied";
    case ioReadBeyondEnd: return "Read beyond end of file";
    case ioDiskFull: return "Disk full";
    default: return "I/O error " + std::to_string(code);
  }
}

EInOutError::EInOutError(int errorCode)
    : std::runtime_error(InOutErrorMessage(errorCode)), errorCode_(errorCode) {}

int InOutCodeForErrno(int err, TFileDirection direction) {
  switch (err) {
    case ENOENT: return ioFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return ioInvalidFilename;
    case EMFILE:
    case ENFILE: return ioTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY: return ioAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ioDiskFull;
    // EIO's number would read as a code with a text of its own: give it the device-fault code.
    case EIO: return direction == TFileDirection::Reading ? ioReadFault : ioWriteFault;
    default: return ioSystemErrorBase + err;
  }
}
