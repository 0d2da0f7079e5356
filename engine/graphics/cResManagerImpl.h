/*
 * Holds the tables behind the resource lookups, one for each kind of description. Load fills them
 * through the Read methods, each of which turns one section of the document into one table. A
 * lookup searches the table of its own kind only, so a sprite and a sound may share a key.
 */
#pragma once

#include "engine/graphics/ResourceDescriptionTable.h"
#include "engine/graphics/cResManager.h"

namespace pugi {
/* The declaration is enough for by-value parameters here and spares includers the pugixml header. */
class xml_node;
}

class cResManagerImpl : public cResManager {
public:
    void Load() override;
    const sSpriteInfo* GetSpriteInfo(const char* key) const override;
    const sFontInfo* GetFontInfo(const char* key) const override;
    const sSoundInfo* GetSoundInfo(const char* key) const override;
    const sMusicInfo* GetMusicInfo(const char* key) const override;
    const sEventInfo* GetEventInfo(const char* key) const override;

private:
    void ReadSprites(pugi::xml_node section);
    void ReadFonts(pugi::xml_node section);
    void ReadSounds(pugi::xml_node section);
    void ReadEvents(pugi::xml_node section);
    void ReadMusic(pugi::xml_node section);

    ResourceDescriptionTable<sSpriteInfo> m_sprites;
    ResourceDescriptionTable<sFontInfo> m_fonts;
    ResourceDescriptionTable<sSoundInfo> m_sounds;
    ResourceDescriptionTable<sEventInfo> m_events;
    ResourceDescriptionTable<sMusicInfo> m_music;
};
