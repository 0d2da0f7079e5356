#pragma once

#include <cstddef>
#include <string>

#include <pugixml.hpp>

// Parses XML text as the engine's readers take it (pugixml, default options,
// encoding detected). A file not read whole, cut short or broken, gets one
// log line naming it; what was read before the fault stays in the document,
// and the result says whether the file was read whole.
bool ParseXmlText(pugi::xml_document& document, const void* data, size_t size,
                  const std::string& file);
