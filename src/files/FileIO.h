#pragma once
#include <cstddef>
#include <string>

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
