#include "fuzz/support/FuzzTarget.h"
#include "fuzz/targets/ImageWalk.h"

#include "engine/images/cXPMImage.h"

#include <string>

// The XPM decoder reads text lines compiled into the program: the input's
// lines stand in for them.
KELVORS_FUZZ_TARGET(xpm)
{
    std::vector<std::string> lines;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    std::vector<const char*> pointers;
    for (const std::string& line : lines) {
        pointers.push_back(line.c_str());
    }
    cXPMImage image(pointers);
    image.ReadSize("");
    DecodeAndConvert(image, data, size);
}
