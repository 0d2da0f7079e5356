/*
 * Keeps the texts by index and a second list of those indices in key order. FindOrAdd searches the
 * sorted list by halving and falls back to Add, which reads the translation and files the new
 * index. Texts are only appended, so an index holds until Clear empties both lists.
 */
#include "framework/anim/CGlobalTextContainer.h"

namespace {

// Null before any constructor runs, so gContainer can register itself here.
CGlobalTextContainer* gInstance = nullptr;
// Made before the entry point; its constructor sets the global pointer.
CGlobalTextContainer gContainer;

} // namespace

CGlobalTextContainer::CGlobalTextContainer()
{
    texts.reserve(200);
    sorted.reserve(200);
    if (gInstance == nullptr) {
        gInstance = this;
    }
}

CGlobalTextContainer::~CGlobalTextContainer()
{
    Clear();
    if (gInstance == this) {
        gInstance = nullptr;
    }
}

CGlobalTextContainer* CGlobalTextContainer::Instance()
{
    return gInstance;
}

size_t CGlobalTextContainer::LowerBound(const std::string& key) const
{
    size_t low = 0;
    size_t high = sorted.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        const CGlobalText& text = *texts[size_t(sorted[middle])];
        // std::string compares bytes as unsigned values, a prefix first.
        int order = text.key.compare(key);
        if (order == 0) {
            order = text.section.compare(kSection);
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            // The middle stays in the range, since it may itself be the first match.
            high = middle;
        }
    }
    return low;
}

int CGlobalTextContainer::FindOrAdd(const std::string& key)
{
    if (key.empty()) {
        return -1;
    }
    const size_t at = LowerBound(key);
    if (at < sorted.size()) {
        const CGlobalText& text = *texts[size_t(sorted[at])];
        if (text.key == key && text.section == kSection) {
            return sorted[at];
        }
    }
    return Add(key);
}

// Does not look for an existing entry: a repeated key is filed ahead of its older twin, and
// FindOrAdd then returns the newer index.
int CGlobalTextContainer::Add(const std::string& key)
{
    if (key.empty()) {
        return -1;
    }
    const int index = int(texts.size());
    auto text = std::make_unique<CGlobalText>(*this, key);
    text->Resolve();
    // Searched before the text is appended, while the sorted indices all point at stored texts.
    sorted.insert(sorted.begin() + std::ptrdiff_t(LowerBound(key)), index);
    texts.push_back(std::move(text));
    return index;
}

const CGlobalText* CGlobalTextContainer::At(int index) const
{
    return index >= 0 && size_t(index) < texts.size() ? texts[size_t(index)].get() : nullptr;
}

const char16_t* CGlobalTextContainer::GetText(int index) const
{
    const CGlobalText* text = At(index);
    return text != nullptr && text->text ? text->text->c_str() : nullptr;
}

void CGlobalTextContainer::Clear()
{
    texts.clear();
    sorted.clear();
}
