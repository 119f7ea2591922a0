#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Whole-file reading and writing for the schema files. Paths hold the bytes
// the file system names the file with (UTF-8 here) and are opened unchanged.
// Errors carry the platform's texts with the path made readable as a core
// text (see PathAsText).

// The path as a Latin-1 text for messages: UTF-8 decoded, each character
// beyond Latin-1 and each byte that is no well-formed UTF-8 shown as '?'.
std::string PathAsText(const std::string& path);

// A text of unknown encoding as a Latin-1 text: decoded like PathAsText when
// it is well-formed UTF-8, otherwise taken to be Latin-1 already.
std::string TextAsLatin1(const std::string& bytes);

// At most maxBytes bytes from the start of a regular file, so that a huge
// file is never read whole. A file that does not exist, cannot be read or is
// no regular file raises EInOutError("Cannot open file <path>").
std::string ReadFileBytes(const std::string& path, std::size_t maxBytes);

// Why ReadWholeFile could not give a file's bytes.
enum class ReadFailure {
  kNone,
  kCannotOpen,
  kDirectory,
  kDevice,
  kFifo,
  kNotRegular,
  kTooLarge,
  kCannotRead
};

struct WholeFile {
  ReadFailure failure = ReadFailure::kNone;
  int error = 0;  // errno of a failed open or read
  std::string bytes;
};

// All bytes of a regular file of at most maxBytes bytes. Never waits: a FIFO
// or a device named by mistake is opened without blocking (and never becomes
// the controlling terminal), recognised and refused before anything is read.
WholeFile ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Creates or replaces the file with exactly these bytes. A symbolic link is
// written through to its final target (see SaveTarget), so the link stays.
// The bytes go to a new file beside the target first, which then takes the
// target's place in one rename, so a failure leaves any old file as it was;
// temporary files that killed saves left in that folder are removed first.
// An existing file keeps its permissions; one that may not be written is not
// replaced. Any failure, a loop of links too, raises
// EInOutError("Cannot create file <path>").
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// Puts these bytes under the path, with this mode, by the rename of a new
// file beside it, whatever has the name now: nothing is written into an
// existing file, and a link that has the name is replaced, never followed.
// False on any failure, which leaves the name as it was.
bool ReplaceName(const std::string& path, const std::string& bytes, unsigned mode);

// Both paths name the same existing file (the same device and inode, links
// followed): a hard link, a symbolic link, or the same path.
bool SameFile(const std::string& a, const std::string& b);

struct Replacement;

// A file written a piece at a time, for an output of any length. A character
// device or a FIFO (/dev/null, a terminal, a pipe) is opened and written as
// it is, and a name of an open descriptor (/dev/stdout, /dev/fd/N) writes to
// that descriptor, whatever it has open; any other path is written the
// way WriteFileAtomically writes it, to a new file beside its target that
// takes the target's place in Finish(). A failure raises
// EInOutError("Cannot create file <path>: <reason>"), the reason being the
// platform's text for the error; what is not finished leaves the target as it
// was.
class OutputFile {
 public:
  explicit OutputFile(const std::string& path);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  void Write(std::string_view bytes);
  void Finish();

 private:
  [[noreturn]] void Fail(const std::string& reason);

  std::string path_;
  int fd_ = -1;
  std::unique_ptr<Replacement> replacement_;  // none for a device or a FIFO
};
