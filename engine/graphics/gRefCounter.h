#pragma once

// The engine's reference count: the release that brings it to zero runs the
// object's Destroy.
class gRefCounter {
public:
    gRefCounter() = default;
    gRefCounter(const gRefCounter&) = delete;
    gRefCounter& operator=(const gRefCounter&) = delete;
    virtual ~gRefCounter() = default;

    void AddRef() { ++count_; }
    // The count left; Destroy has run when it is 0. The object must not be
    // touched after a Destroy that deletes it.
    int Release()
    {
        int left = --count_;
        if (left == 0) {
            Destroy();
        }
        return left;
    }
    int GetRefCount() const { return count_; }

protected:
    virtual void Destroy() {}

private:
    int count_ = 0;
};
