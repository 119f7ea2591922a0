#pragma once
#include <cstddef>
#include <string>

// Whole-file reading and writing for the schema files. Paths are core
// strings (Latin-1 bytes); the file system names files in UTF-8, so each path
// is converted on its way to the system. Errors carry the platform's texts
// with the path as it was given.

// The path's Latin-1 bytes as UTF-8.
std::string Latin1ToUtf8(const std::string& latin1);

// At most maxBytes bytes from the start of a regular file, so that a huge
// file is never read whole. A file that does not exist, cannot be read or is
// no regular file raises EInOutError("Cannot open file <path>").
std::string ReadFileBytes(const std::string& path, std::size_t maxBytes);

// Creates or replaces the file with exactly these bytes. The bytes go to a
// new file beside it first, which then takes the file's place in one rename,
// so a failure leaves any old file as it was. An existing file keeps its
// permissions; one that may not be written is not replaced. Any failure
// raises EInOutError("Cannot create file <path>").
void WriteFileAtomically(const std::string& path, const std::string& bytes);
