// STAND-IN until the level-metadata subsystem exists: the root and the read
// that the game's start-up calls.
#pragma once

namespace MetadataNative {

class MetadataReader;
class Metadata;

struct Objects {
    Metadata* Parent = nullptr;
};

struct Level {
    Metadata* Parent = nullptr;
    // Whether the member holds a level's settings.
    bool Loaded = true;
};

// The one root of all metadata, built before the game starts.
class Metadata {
public:
    Metadata();
    Metadata(const Metadata&) = delete;
    Metadata& operator=(const Metadata&) = delete;

    // Reads the document the reader stands in.
    void Read(MetadataReader& reader);

    // The root exists between Create and Destroy (the start and the end of
    // the program); Destroy takes the level's settings down first.
    static void Create();
    static void Destroy();
    static Metadata* Instance();

    Objects objects;
    // Declared last, so destroyed first.
    Level level;
};

} // namespace MetadataNative
