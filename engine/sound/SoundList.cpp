/*
 * Owns the sounds through raw pointers in a vector whose first m_count entries have been used at
 * some time. Add, Remove and the searches look only at that part, and Remove clears an entry
 * without deleting the sound, which is then the caller's to delete.
 */
#include "engine/sound/SoundList.h"

#include <algorithm>

#include "engine/sound/EngineSound.h"
#include "engine/sound/SoundNames.h"

SoundList& SoundList::Instance()
{
    static SoundList list;
    return list;
}

SoundList::SoundList() : m_entries(kInitialCapacity, nullptr) {}

SoundList::~SoundList()
{
    for (EngineSound* sound : m_entries) {
        delete sound;
    }
}

int SoundList::Add(EngineSound* sound)
{
    auto used = m_entries.begin() + m_count;
    auto free = std::find(m_entries.begin(), used, nullptr);
    if (free != used) {
        *free = sound;
        return static_cast<int>(free - m_entries.begin());
    }
    if (m_count == Capacity()) {
        // Growing takes 600 entries to 900; m_count still equals the old size, so the new sound
        // goes into the first added entry.
        m_entries.resize(m_entries.size() + m_entries.size() / 2, nullptr);
    }
    m_entries[static_cast<size_t>(m_count)] = sound;
    return m_count++;
}

bool SoundList::Remove(const EngineSound* sound)
{
    auto used = m_entries.begin() + m_count;
    auto found = std::find(m_entries.begin(), used, sound);
    // A null sound would match a freed entry, hence the separate test.
    if (!sound || found == used) {
        return false;
    }
    *found = nullptr;
    return true;
}

bool SoundList::Contains(const EngineSound* sound) const
{
    auto used = m_entries.begin() + m_count;
    return sound && std::find(m_entries.begin(), used, sound) != used;
}

EngineSound* SoundList::FindByName(const char* name) const
{
    for (int i = 0; i < m_count; ++i) {
        EngineSound* sound = At(i);
        if (sound && sndSameName(sound->name.c_str(), name)) {
            return sound;
        }
    }
    return nullptr;
}
