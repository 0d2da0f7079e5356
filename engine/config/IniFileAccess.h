#pragma once

#include <string>

// STAND-IN until the engine's file manager exists: ini files are read and
// written straight through the file system (backslashes taken as folder
// separators, relative names against the working folder). Moving these two
// onto the file manager lets ini files come from the data folders and the pack.

// The whole file; false when it cannot be read.
bool IniReadFile(const std::string& name, std::string& bytes);
// Replaces the file; false when it cannot be written.
bool IniWriteFile(const std::string& name, const std::string& bytes);
