/*
 * Loads the resource descriptions and fills one table per kind, which the lookups then read. Load
 * parses the text into a pugixml document and hands each section to its reader, which turns the
 * element children into records and adds them to its table. The attribute helpers give a default
 * for a missing attribute, so a sparse entry still yields a record. The records hold their own
 * copies of the texts and do not depend on the document after Load returns.
 */
#include "engine/graphics/cResManagerImpl.h"

#include <charconv>
#include <cstring>
#include <vector>

#include <pugixml.hpp>

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "engine/text/XmlText.h"

namespace {

// Needed because std::from_chars does not skip leading blanks itself. The loop stops at the
// terminating zero.
const char* SkipBlanks(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) {
        ++text;
    }
    return text;
}

// Decimal, 0 when missing or not a number; never the process locale.
int IntAttribute(pugi::xml_node node, const char* name)
{
    // pugixml gives an empty string for a missing attribute, so text is not null here.
    const char* text = SkipBlanks(node.attribute(name).value());
    // std::from_chars accepts a minus sign but not a plus, so one plus is stepped over.
    text += (*text == '+');
    int value = 0;
    // Parsing stops at the first character that does not fit, so "12px" gives 12. With no number,
    // or one out of range, value keeps its 0.
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

float FloatAttribute(pugi::xml_node node, const char* name)
{
    const char* text = SkipBlanks(node.attribute(name).value());
    text += (*text == '+');
    float value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

bool BoolAttribute(pugi::xml_node node, const char* name)
{
    // pugixml judges by the first character: 1, t, T, y and Y give true, and a missing attribute
    // gives false.
    return node.attribute(name).as_bool();
}

std::string TextAttribute(pugi::xml_node node, const char* name)
{
    return node.attribute(name).value();
}

// The element children; their own names are not examined.
std::vector<pugi::xml_node> Elements(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node child : parent.children()) {
        // Comments and stray text are nodes too and would otherwise become records with empty
        // fields.
        if (child.type() == pugi::node_element) {
            elements.push_back(child);
        }
    }
    return elements;
}

} // namespace

cResManager* cResManager::Instance()
{
    return InstanceOf<cResManagerImpl>();
}

void cResManagerImpl::Load()
{
    void* data = nullptr;
    const char* const file = "data/resources.xml";
    int size = cFileManager::Instance()->LoadFile(file, &data);
    pugi::xml_document document;
    // Testing size first also keeps a negative result away from the cast to size_t.
    bool parsed = size > 0 && ParseXmlText(document, data, static_cast<size_t>(size), file);
    // Released on both paths, before the readers run, so the parsed document must not refer to
    // this buffer.
    EngineFree(data);
    if (!parsed) {
        return;
    }
    // A missing element gives a null node, which has no children, so the reader of an absent
    // section adds nothing.
    pugi::xml_node root = document.child("properties");
    ReadSprites(root.child("sprites_properties"));
    ReadFonts(root.child("fonts_properties"));
    ReadSounds(root.child("sounds_properties"));
    ReadEvents(root.child("events_properties"));
    ReadMusic(root.child("music_properties"));
}

void cResManagerImpl::ReadSprites(pugi::xml_node section)
{
    for (pugi::xml_node item : Elements(section)) {
        // The values follow the field order of sSpriteInfo; reordering the struct's fields means
        // reordering them here. The font, sound and music readers work the same way.
        sSpriteInfo info{TextAttribute(item, "path"),      IntAttribute(item, "quality"),
                         BoolAttribute(item, "localized"), BoolAttribute(item, "anim"),
                         IntAttribute(item, "frames"),     IntAttribute(item, "time")};
        m_sprites.Add(info, info.path, TextAttribute(item, "name"));
    }
}

void cResManagerImpl::ReadFonts(pugi::xml_node section)
{
    for (pugi::xml_node item : Elements(section)) {
        sFontInfo info{TextAttribute(item, "path"), IntAttribute(item, "quality"),
                       BoolAttribute(item, "localized")};
        m_fonts.Add(info, info.path, TextAttribute(item, "name"));
    }
}

void cResManagerImpl::ReadSounds(pugi::xml_node section)
{
    for (pugi::xml_node item : Elements(section)) {
        sSoundInfo info{TextAttribute(item, "path"),    FloatAttribute(item, "minVol"),
                        FloatAttribute(item, "maxVol"), FloatAttribute(item, "minFrq"),
                        FloatAttribute(item, "maxFrq"), FloatAttribute(item, "pan"),
                        BoolAttribute(item, "once")};
        m_sounds.Add(info, info.path, TextAttribute(item, "name"));
    }
}

void cResManagerImpl::ReadEvents(pugi::xml_node section)
{
    for (pugi::xml_node item : Elements(section)) {
        sEventInfo info;
        for (pugi::xml_node member : Elements(item)) {
            // Members are kept as plain names and are not checked against the other tables.
            info.names.push_back(TextAttribute(member, "name"));
        }
        m_events.Add(info, std::string(), TextAttribute(item, "name"));
    }
}

void cResManagerImpl::ReadMusic(pugi::xml_node section)
{
    for (pugi::xml_node item : Elements(section)) {
        sMusicInfo info{TextAttribute(item, "path"), FloatAttribute(item, "minVol"),
                        FloatAttribute(item, "maxVol")};
        m_music.Add(info, info.path, TextAttribute(item, "name"));
    }
}

const sSpriteInfo* cResManagerImpl::GetSpriteInfo(const char* key) const
{
    return m_sprites.Find(key);
}

const sFontInfo* cResManagerImpl::GetFontInfo(const char* key) const
{
    return m_fonts.Find(key);
}

const sSoundInfo* cResManagerImpl::GetSoundInfo(const char* key) const
{
    return m_sounds.Find(key);
}

const sMusicInfo* cResManagerImpl::GetMusicInfo(const char* key) const
{
    return m_music.Find(key);
}

const sEventInfo* cResManagerImpl::GetEventInfo(const char* key) const
{
    return m_events.Find(key);
}
