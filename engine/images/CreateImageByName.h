#pragma once

#include <memory>
#include <string>

#include "engine/images/cFileImage.h"

// The decoder for a file name, by the first of ".tga", ".jpg", ".png" and
// ".xpm" found anywhere in it regardless of case; null for any other name.
// An ".xpm" name gives the built-in picture or nothing.
std::unique_ptr<cFileImage> CreateImageByName(const std::string& name);

// The built-in font's picture, for the name "tavoengine0.xpm" in any case;
// null for any other name.
std::unique_ptr<cFileImage> CreateBuiltInImage(const std::string& name);
