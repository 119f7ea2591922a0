#pragma once
#include <optional>
#include <string>

// The file a save really writes. A symbolic link is followed to the file it
// names, link after link, each relative target read against the folder of its
// link, so that the links stay links and their final target gets the text; a
// link that names nothing yet leads to that name, which the save then
// creates. A path that is no link is its own target. Nothing when the links
// go round in a loop, run longer than the system follows or cannot be read.
std::optional<std::string> SaveTarget(const std::string& path);
