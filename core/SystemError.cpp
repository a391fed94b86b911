/*
 * Words an errno value for a message. A search of a fixed table gives a text that goes through the
 * caller's translation; a number outside the table gets the C library's own text, which is not
 * translated.
 */
#include "SystemError.h"

#include <locale.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace {

struct TSystemError {
  int error;
  TMessageText text;
};

// The search stops at the first match, so a second row for the same error would never be reached.
// The array's count has to grow with the rows, or the table does not compile.
constexpr std::array<TSystemError, 19> kSystemErrors = {{
    {EACCES, MessageText("SystemError", "Permission denied")},
    {EPERM, MessageText("SystemError", "Operation not permitted")},
    {EEXIST, MessageText("SystemError", "File exists")},
    {ENOENT, MessageText("SystemError", "No such file or directory")},
    {EROFS, MessageText("SystemError", "Read-only file system")},
    {ENOSPC, MessageText("SystemError", "No space left on device")},
    {EDQUOT, MessageText("SystemError", "Disk quota exceeded")},
    {EXDEV, MessageText("SystemError", "Invalid cross-device link")},
    {ENAMETOOLONG, MessageText("SystemError", "File name too long")},
    {EBUSY, MessageText("SystemError", "Device or resource busy")},
    {EIO, MessageText("SystemError", "Input/output error")},
    {ENOTDIR, MessageText("SystemError", "Not a directory")},
    {EISDIR, MessageText("SystemError", "Is a directory")},
    {EINVAL, MessageText("SystemError", "Invalid argument")},
    {ELOOP, MessageText("SystemError", "Too many levels of symbolic links")},
    {EMLINK, MessageText("SystemError", "Too many links")},
    {ENOTEMPTY, MessageText("SystemError", "Directory not empty")},
    {ESTALE, MessageText("SystemError", "Stale file handle")},
    {ENOMEM, MessageText("SystemError", "Cannot allocate memory")},
}};

}  // namespace

std::string SystemErrorText(int error, const TTranslate& translate) {
  for (const TSystemError& known : kSystemErrors) {
    if (known.error == error) {
      return Say(translate, known.text);
    }
  }
  // A locale object passed to strerror_l gives the "C" wording without switching the locale of the
  // whole process. If it cannot be made, strerror answers in the current locale.
  const locale_t english = newlocale(LC_ALL_MASK, "C", nullptr);
  if (english == nullptr) {
    return std::strerror(error);
  }
  // The text is copied at once, because the pointer belongs to the C library and a later call may
  // overwrite it.
  std::string text = strerror_l(error, english);
  freelocale(english);
  return text;
}
