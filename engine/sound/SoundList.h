#pragma once

#include <cstddef>
#include <vector>

class EngineSound;

// Every sound of the engine. Entries keep their index for their whole life:
// a deleted sound leaves a null entry that a later sound may take, and the
// count never falls. Callers hold the sound mutex around every use.
class SoundList {
public:
    static constexpr int kInitialCapacity = 600;

    static SoundList& Instance();

    SoundList();
    ~SoundList();
    SoundList(const SoundList&) = delete;
    SoundList& operator=(const SoundList&) = delete;

    // Puts the sound into the lowest free entry, growing by half when full.
    int Add(EngineSound* sound);
    // Empties the sound's entry; false when it has none.
    bool Remove(const EngineSound* sound);

    int Count() const { return m_count; }
    int Capacity() const { return static_cast<int>(m_entries.size()); }
    EngineSound* At(int index) const { return m_entries[static_cast<size_t>(index)]; }
    bool Contains(const EngineSound* sound) const;
    // The first sound of the name (any case, '/' equal to '\\').
    EngineSound* FindByName(const char* name) const;

private:
    std::vector<EngineSound*> m_entries;
    int m_count = 0;
};
