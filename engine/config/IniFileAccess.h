#pragma once

#include <string>

// Ini files are read through the file manager, so they may come from the data
// folders, a localized folder or the resource pack; they are written straight
// to the disk (a relative name against the working folder).

// The whole file; false when it is missing, empty or cannot be read.
bool IniReadFile(const std::string& name, std::string& bytes);
// Replaces the file; false when it cannot be written.
bool IniWriteFile(const std::string& name, const std::string& bytes);
