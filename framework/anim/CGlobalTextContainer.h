#pragma once

#include "framework/anim/CGlobalText.h"

#include <memory>
#include <string>
#include <vector>

// The texts of the animations' text nodes by key. Each distinct key is read
// once and keeps its index for the rest of the run; the nodes hold only the
// index.
class CGlobalTextContainer {
public:
    static constexpr const char* kSection = "Comics";

    CGlobalTextContainer();
    virtual ~CGlobalTextContainer();
    CGlobalTextContainer(const CGlobalTextContainer&) = delete;
    CGlobalTextContainer& operator=(const CGlobalTextContainer&) = delete;

    // The one container of the program (null before it is made or after it
    // is gone).
    static CGlobalTextContainer* Instance();

    // The key's index, adding it when it is new; -1 for an empty key.
    int FindOrAdd(const std::string& key);
    int Add(const std::string& key);
    // Null for an index out of range or a key without a translation.
    const char16_t* GetText(int index) const;
    // The key of an index; null out of range.
    const CGlobalText* At(int index) const;
    void Clear();

    std::vector<std::unique_ptr<CGlobalText>> texts;
    // Indices into texts, ordered by key, then by section.
    std::vector<int> sorted;
    std::string file = "data\\translation.ini";

private:
    // The first place in `sorted` whose text is not below (key, kSection).
    size_t LowerBound(const std::string& key) const;
};
