#pragma once

#include <stdexcept>

// The framework's one programming error: a broken table, a bad index, text that
// should have been a number. Loaders that guard their work catch it; anywhere
// else it reaches the top level, which logs it and ends the program.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const char* what) : std::runtime_error(what) {}
};
