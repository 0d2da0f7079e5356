#pragma once

#include <cstdint>
#include <memory>

#include "engine/sound/CFileSND.h"

class cFileBase;
struct OggVorbis_File;

// 16-bit PCM decoded from an Ogg Vorbis file, read through the engine's files
// so that sounds inside the resource pack play like loose files.
class CFileOGG : public CFileSND {
public:
    CFileOGG();
    ~CFileOGG() override;

    int Open(const char* path) override;
    void Rewind() override;
    // Zeros after the end of the data are counted; zeros after a decoder
    // failure are not.
    uint32_t Read(void* destination, uint32_t size, bool loop) override;
    int Close(int value) override;

    // The file as the decoder sees it, for its read callbacks.
    struct View;

private:
    void TakeFormat();

    std::unique_ptr<OggVorbis_File> m_stream;
    bool m_streamOpen = false;
    cFileBase* m_file = nullptr;
    std::unique_ptr<View> m_view;
};
