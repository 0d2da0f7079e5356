/*
 * Turns the names a description file registers into integer ids: each registered name is looked up
 * in a fixed table, and its id goes into the matching member, which element and attribute tests
 * then compare instead of text.
 */
#include "framework/render/SpriteAnimationReader.h"

#include <utility>

void AnimationXmlReader::OnNameRegistered(const String& registered, int32_t id)
{
    static constexpr std::pair<const char*, int32_t AnimationXmlReader::*> kNames[] = {
        {"animation", &AnimationXmlReader::animation},
        {"name", &AnimationXmlReader::name},
        {"designname", &AnimationXmlReader::designname},
        {"link", &AnimationXmlReader::link},
        {"delay", &AnimationXmlReader::delay},
        {"type", &AnimationXmlReader::type},
        {"frame", &AnimationXmlReader::frame},
        {"sprite", &AnimationXmlReader::sprite},
        {"filename", &AnimationXmlReader::filename},
        {"left", &AnimationXmlReader::left},
        {"top", &AnimationXmlReader::top},
        {"width", &AnimationXmlReader::width},
        {"height", &AnimationXmlReader::height},
        {"x", &AnimationXmlReader::x},
        {"y", &AnimationXmlReader::y},
        {"realwidth", &AnimationXmlReader::realwidth},
        {"realheight", &AnimationXmlReader::realheight},
        {"image", &AnimationXmlReader::image},
    };
    // A linear search that stops at the first match. A name outside the table changes nothing, so
    // members whose names never come stay -1.
    for (const auto& [text, member] : kNames) {
        if (registered == String(text)) {
            this->*member = id;
            return;
        }
    }
}
