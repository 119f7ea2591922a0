#include "files/TouchstoneFile.h"

#include <cstring>

#include "files/FileIO.h"
#include "files/TouchstoneMessages.h"

namespace {

namespace text = touchstone_text;

std::string WholeFileRefusal(const WholeFile& file, const std::string& path) {
  switch (file.failure) {
    case ReadFailure::kDirectory:
      return text::FileIsDirectory(path);
    case ReadFailure::kDevice:
      return text::FileIsDevice(path);
    case ReadFailure::kFifo:
      return text::FileIsFifo(path);
    case ReadFailure::kNotRegular:
      return text::FileNotRegular(path);
    case ReadFailure::kTooLarge:
      return text::FileTooLarge(path);
    case ReadFailure::kCannotRead:
      return text::FileCannotRead(path, std::strerror(file.error));
    default:
      return text::FileCannotOpen(path, std::strerror(file.error));
  }
}

}  // namespace

TouchstoneResult ReadTouchstoneFile(const std::string& path) {
  const WholeFile file = ReadWholeFile(path, kTouchstoneMaxBytes);
  if (file.failure != ReadFailure::kNone) return TouchstoneRefusal{0, WholeFileRefusal(file, path)};
  return ParseTouchstone(file.bytes, PortCountFromName(path));
}
