/*
 * Shares particle effect files between effects by counting uses per normalised name. GetEffectFile
 * loads or finds a file and adds a use, and ReleaseEffectFile only takes one away. The file itself
 * is freed in CollectUnused, so an effect recreated before then finds it still loaded.
 */
#include "framework/media/ParticleLibrary.h"

#include "particlekit/include/PyroParticles.h"

#include <string>

ParticleLibrary* ParticleLibrary::Instance = nullptr;

ParticleLibrary::ParticleLibrary(PyroParticles::ILibrary* kit) : kit_(kit) {}

// Files still entered belong to a kit that is gone by now (collect first).
ParticleLibrary::~ParticleLibrary() = default;

// "Fx\Smoke" becomes "fx/smoke"; the slashes go the opposite way to Resources::Key, so the two
// keys are not interchangeable.
String ParticleLibrary::Key(const String& name)
{
    String key = name.ToLower();
    for (int32_t i = 0; i < key.Length(); ++i) {
        if (key[i] == '\\') {
            *key.CharAt(i) = '/';
        }
    }
    return key;
}

PyroParticles::IEffectFile* ParticleLibrary::GetEffectFile(const String& name)
{
    const String key = Key(name);
    const int32_t index = files_.IndexOfKey(key);
    if (index >= 0) {
        Entry& entry = files_.EntryAt(index).value;
        ++entry.count;
        return entry.file;
    }
    const std::string path(key.Chars(), size_t(key.Length()));
    PyroParticles::IEffectFile* file =
        kit_ != nullptr ? kit_->LoadEffectFile(path.c_str()) : nullptr;
    // A null file is entered too, so a name that failed is not tried again until its entry has
    // been collected.
    files_.Insert(key, Entry{file, 1});
    return file;
}

void ParticleLibrary::ReleaseEffectFile(const String& name)
{
    const int32_t index = files_.IndexOfKey(Key(name));
    if (index >= 0) {
        --files_.EntryAt(index).value.count;
    }
}

void ParticleLibrary::CollectUnused()
{
    for (int32_t i = 0; i < files_.Count();) {
        Entry& entry = files_.EntryAt(i).value;
        if (entry.count >= 1) {
            ++i;
            continue;
        }
        if (entry.file != nullptr) {
            entry.file->Unload();
            delete entry.file;
        }
        files_.RemoveAt(i);
    }
}

// 0 means loaded but waiting for collection, which differs from -1.
int32_t ParticleLibrary::UseCount(const String& name) const
{
    const int32_t index = files_.IndexOfKey(Key(name));
    return index >= 0 ? files_.EntryAt(index).value.count : -1;
}
