#pragma once

// Base of every engine singleton. Singletons are created on first use and
// destroyed together by appDestroySingletons, last created first.
class cSingletonBase {
public:
    virtual void ClearInstance() = 0;
    virtual ~cSingletonBase() = default;
    // Appends the object to the shut-down list.
    virtual void Register();
};

// Holds the one instance of T. A singleton class T derives from cSingleton<T>;
// its accessor returns InstanceOf<Impl>(), which creates the concrete Impl on
// first use.
template <class T> class cSingleton : public cSingletonBase {
public:
    void ClearInstance() override { s_instance = nullptr; }
    static bool HasInstance() { return s_instance != nullptr; }

protected:
    template <class Impl> static T* InstanceOf()
    {
        if (!s_instance) {
            s_instance = new Impl();
            s_instance->Register();
        }
        return s_instance;
    }

private:
    static inline T* s_instance = nullptr;
};

// Empties the shut-down list from its end: each singleton forgets its
// instance, then is deleted. Asked for again later, one is created anew.
void appDestroySingletons();
