/*
 * Loads a buffer into a pugixml document and logs a parse failure with its byte offset, leaving
 * the partly filled document to the caller.
 */
#include "engine/text/XmlText.h"

#include "engine/config/Log.h"

bool ParseXmlText(pugi::xml_document& document, const void* data, size_t size,
                  const std::string& file)
{
    const pugi::xml_parse_result result = document.load_buffer(data, size);
    if (!result) {
        LogPrintf("XML %s: %s at byte %lld; the rest of the file is dropped", file.c_str(),
                  result.description(), static_cast<long long>(result.offset));
    }
    return static_cast<bool>(result);
}
