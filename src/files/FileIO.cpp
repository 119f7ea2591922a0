#include "files/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <variant>

#include "files/SaveTarget.h"
#include "files/TemporaryFiles.h"
#include "platform/Exceptions.h"

namespace {

// A file descriptor that is closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and tells whether the close succeeded; a failed close can
  // mean the data never reached the disk.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Opens for reading without ever waiting: non-blocking, so that a pipe
// opened by mistake cannot hang the window, and never as the controlling
// terminal, should the path name one.
int OpenForReading(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Reads at most maxBytes bytes from the start into bytes; false on a read
// error. The buffer grows with what arrives, not with the limit.
bool ReadUpTo(int fd, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  char chunk[1 << 16];
  while (bytes.size() < maxBytes) {
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, maxBytes - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

// Why a file of this mode is not read, or kNone for a regular file.
ReadFailure KindFailure(mode_t mode) {
  if (S_ISREG(mode)) return ReadFailure::kNone;
  if (S_ISDIR(mode)) return ReadFailure::kDirectory;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return ReadFailure::kDevice;
  if (S_ISFIFO(mode)) return ReadFailure::kFifo;
  return ReadFailure::kNotRegular;
}

// Writes all bytes; false with errno set on a failure.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new, empty file beside the target, opened for writing and marked as being
// written; -1 on failure.
int CreateTemporary(const std::string& directory, std::string& name, mode_t mode) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = directory + "/" + TemporaryFileName(::getpid(), ++counter);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) LockTemporary(fd);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

// The new file that is to take a target's place.
struct Replacement {
  std::string target, directory, temporary;
  bool exists = false;
  mode_t mode = 0;
};

namespace {

// Why an existing target is not replaced, or nothing when it may be.
std::optional<std::string> Unreplaceable(const std::string& target, const struct stat& old) {
  if (S_ISDIR(old.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(old.st_mode)) return std::string("not a regular file");
  if (::access(target.c_str(), W_OK) != 0) return std::strerror(errno);
  return std::nullopt;
}

// Creates the temporary file beside r.target, with the mode it is to have or
// else the usual one; -1 on failure.
int OpenTemporary(Replacement& r) {
  r.directory = DirectoryOf(r.target);
  // What a save killed halfway left here goes first: it may be what fills the disk.
  RemoveStaleTemporaries(r.directory);
  return CreateTemporary(r.directory, r.temporary, r.exists ? r.mode : 0666);
}

// Opens the temporary file beside the target: its descriptor, or the reason
// why there is none.
std::variant<int, std::string> BeginReplacement(const std::string& target, Replacement& r) {
  struct stat old;
  r.target = target;
  r.exists = ::stat(target.c_str(), &old) == 0;
  if (r.exists) {
    if (auto reason = Unreplaceable(target, old)) return *reason;
    r.mode = old.st_mode & 07777;
  }
  const int fd = OpenTemporary(r);
  if (fd < 0) return std::strerror(errno);
  return fd;
}

// Moves the written temporary file over the target; the reason of a failure,
// which leaves the target as it was and removes the temporary file.
std::optional<std::string> CommitReplacement(Fd& fd, const Replacement& r) {
  bool ok = ::fsync(fd.get()) == 0;
  if (ok && r.exists) ok = ::fchmod(fd.get(), r.mode) == 0;
  int error = ok ? 0 : errno;
  if (!fd.Close() && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(r.temporary.c_str(), r.target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(r.temporary.c_str());
    return std::strerror(error);
  }
  // The rename itself reaches the disk with the directory; failing here loses nothing already written.
  Fd dir(::open(r.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return std::nullopt;
}

// Writes the opened temporary file whole and moves it over the target; false
// on any failure.
bool WriteReplacement(int descriptor, const Replacement& r, const std::string& bytes) {
  Fd fd(descriptor);
  if (!WriteAll(fd.get(), bytes)) {
    fd.Close();
    ::unlink(r.temporary.c_str());
    return false;
  }
  return !CommitReplacement(fd, r);
}

bool ReplaceFile(const std::string& target, const std::string& bytes) {
  Replacement r;
  const auto begun = BeginReplacement(target, r);
  return std::holds_alternative<int>(begun) && WriteReplacement(std::get<int>(begun), r, bytes);
}

// What the first byte of a UTF-8 sequence tells: the sequence's length (0
// for a byte that starts none), its bits of the code point, and the least
// code point that needs this length.
struct Utf8Lead {
  std::size_t length;
  char32_t bits;
  char32_t least;
};

Utf8Lead LeadOf(unsigned char lead) {
  if (lead < 0x80) return {1, lead, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, lead & 0x1Fu, 0x80};
  if (lead >= 0xE0 && lead <= 0xEF) return {3, lead & 0x0Fu, 0x800};
  if (lead >= 0xF0 && lead <= 0xF4) return {4, lead & 0x07u, 0x10000};
  return {0, 0, 0};
}

// The length of the well-formed UTF-8 sequence that starts at s[i], with its
// code point in cp; 0 when the bytes there are none (a stray or missing
// continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8SequenceAt(const std::string& s, std::size_t i, char32_t& cp) {
  const Utf8Lead lead = LeadOf(static_cast<unsigned char>(s[i]));
  if (lead.length == 0 || s.size() - i < lead.length) return 0;
  cp = lead.bits;
  for (std::size_t k = 1; k < lead.length; ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3Fu);
  }
  if (cp < lead.least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return lead.length;
}

bool IsWellFormedUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    const std::size_t length = Utf8SequenceAt(s, i, cp);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// The descriptor a path names when it, or a link on its way, is one of the
// names of an open descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N): the
// descriptor itself is to be written then, whatever file it has open, or
// else output that goes to a file would replace that file under its reader.
std::optional<int> DescriptorNamed(std::string path) {
  const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
  for (int links = 0; links < 40; ++links) {
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (const std::string& folder : {std::string("/dev/fd/"), std::string("/proc/self/fd/"), own}) {
      if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) continue;
      const std::string number = path.substr(folder.size());
      if (number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
      return std::stoi(number);
    }
    char target[4096];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) return std::nullopt;
    const std::string next(target, static_cast<std::size_t>(n));
    path = next.front() == '/' ? next : DirectoryOf(path) + "/" + next;
  }
  return std::nullopt;
}

}  // namespace

std::string PathAsText(const std::string& path) {
  std::string text;
  text.reserve(path.size());
  for (std::size_t i = 0; i < path.size();) {
    char32_t cp = 0;
    const std::size_t length = Utf8SequenceAt(path, i, cp);
    text += length > 0 && cp <= 0xFF ? static_cast<char>(cp) : '?';
    i += length > 0 ? length : 1;
  }
  return text;
}

std::string TextAsLatin1(const std::string& bytes) {
  return IsWellFormedUtf8(bytes) ? PathAsText(bytes) : bytes;
}

std::string ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  const EInOutError failure("Cannot open file " + PathAsText(path));
  Fd fd(OpenForReading(path));
  struct stat st;
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) throw failure;
  std::string bytes;
  if (!ReadUpTo(fd.get(), maxBytes, bytes)) throw failure;
  return bytes;
}

WholeFile ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  WholeFile file;
  Fd fd(OpenForReading(path));
  struct stat st;
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
    file.failure = ReadFailure::kCannotOpen;
    file.error = errno;
    return file;
  }
  file.failure = KindFailure(st.st_mode);
  if (file.failure == ReadFailure::kNone && static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    file.failure = ReadFailure::kTooLarge;
  if (file.failure != ReadFailure::kNone) return file;
  // One byte more than allowed tells a file that grew since fstat.
  file.bytes.reserve(static_cast<std::size_t>(st.st_size) + 1);
  if (!ReadUpTo(fd.get(), maxBytes + 1, file.bytes)) {
    file.failure = ReadFailure::kCannotRead;
    file.error = errno;
  } else if (file.bytes.size() > maxBytes) {
    file.failure = ReadFailure::kTooLarge;
  }
  if (file.failure != ReadFailure::kNone) file.bytes.clear();
  return file;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::optional<std::string> target = path.empty() ? std::nullopt : SaveTarget(path);
  if (!target || !ReplaceFile(*target, bytes)) throw EInOutError("Cannot create file " + PathAsText(path));
}

bool ReplaceName(const std::string& path, const std::string& bytes, unsigned mode) {
  Replacement r;
  r.target = path;
  r.exists = true;  // the mode is set whatever has the name
  r.mode = static_cast<mode_t>(mode & 07777);
  const int fd = OpenTemporary(r);
  return fd >= 0 && WriteReplacement(fd, r, bytes);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

OutputFile::OutputFile(const std::string& path) : path_(path) {
  if (const auto descriptor = path.empty() ? std::nullopt : DescriptorNamed(path)) {
    fd_ = ::fcntl(*descriptor, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) Fail(std::strerror(errno));
    return;
  }
  struct stat st;
  // A device or a pipe cannot be replaced: it is written as it is.
  if (!path.empty() && ::stat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) Fail(std::strerror(errno));
    return;
  }
  const std::optional<std::string> target = path.empty() ? std::nullopt : SaveTarget(path);
  if (!target) Fail(std::strerror(path.empty() ? ENOENT : ELOOP));
  replacement_ = std::make_unique<Replacement>();
  auto begun = BeginReplacement(*target, *replacement_);
  if (auto* reason = std::get_if<std::string>(&begun)) Fail(*reason);
  fd_ = std::get<int>(begun);
}

OutputFile::~OutputFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  if (replacement_) ::unlink(replacement_->temporary.c_str());
}

void OutputFile::Write(std::string_view bytes) {
  if (fd_ < 0 || WriteAll(fd_, bytes)) return;
  Fail(std::strerror(errno));
}

void OutputFile::Finish() {
  if (fd_ < 0) return;
  Fd fd(fd_);
  fd_ = -1;
  if (!replacement_) {
    if (!fd.Close()) Fail(std::strerror(errno));
    return;
  }
  if (auto reason = CommitReplacement(fd, *replacement_)) Fail(*reason);
}

void OutputFile::Fail(const std::string& reason) {
  if (fd_ >= 0) {
    ::close(fd_);
    if (replacement_) ::unlink(replacement_->temporary.c_str());
    fd_ = -1;
  }
  throw EInOutError("Cannot create file " + PathAsText(path_) + ": " + reason);
}
