#pragma once

#include <cstddef>

// An open file of the engine: a disk file or an entry of the resource pack.
// It belongs to whoever opened it until cFileManager::Close.
class cFileBase {
public:
    virtual ~cFileBase() = default;
    // True when there was something to close.
    virtual bool Close() = 0;
    // Byte counts actually read or written.
    virtual size_t Read(void* buffer, size_t n) = 0;
    virtual size_t Write(const void* buffer, size_t n) = 0;
    virtual int GetSize() = 0;
    // Absolute position.
    virtual bool Seek(long position) = 0;
    virtual bool Skip(long n) = 0;
    virtual long Tell() = 0;
    virtual bool IsEOF() = 0;
    virtual void Flush() = 0;
    // Close, then delete.
    virtual void Release() = 0;
};

// What the disk file and the pack entry share.
class cFileBaseImpl : public cFileBase {
public:
    bool Skip(long n) override { return Seek(Tell() + n); }
    void Release() override
    {
        Close();
        delete this;
    }
};
