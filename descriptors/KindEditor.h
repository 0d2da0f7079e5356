#pragma once

#include "descriptors/GetOrCreate.h"
#include "descriptors/ObjectEditor.h"

#include <cstdint>
#include <span>

namespace Game {

// One row of the kind table (KindTable.inc).
struct KindRow {
    int32_t type;
    const char* className;
    int32_t usedPointLists;
    uint64_t flags; // bit i: flag i of ObjectEditor::Flags()
    EditorCreator create;
};

// The kind rows in ascending type id.
std::span<const KindRow> KindRows();
// The class name ("TreeEditor") of a type id, also for ids 1 to 4; null for
// an id without a class.
const char* EditorClassName(int32_t type);
// Sizes the used-point lists and sets the preset flags of the kind's row.
void ApplyKindPreset(ObjectEditor& editor, int32_t type);

// Whether code may ask for the kind by name; kinds that only descriptor
// files make have no get-or-create.
template <int32_t Type> inline constexpr bool kKindByName = true;

// A descriptor kind: an ObjectEditor that answers its type id and carries
// its kind's presets. It adds no member.
template <int32_t Type> class KindEditor final : public ObjectEditor {
public:
    static constexpr int32_t kType = Type;

    KindEditor() { ApplyKindPreset(*this, Type); }

    int32_t GetType() const override { return Type; }

    static Editor* Create() { return new KindEditor(); }
    static KindEditor* GetOrCreate(const String& name) requires kKindByName<Type>
    {
        return ::Game::GetOrCreate<KindEditor>(name);
    }
};

#define KIND(type, name, lists, flags) using name = KindEditor<type>;
#define FILE_KIND(type, name, lists, flags)                                                        \
    using name = KindEditor<type>;                                                                 \
    template <> inline constexpr bool kKindByName<type> = false;
#include "descriptors/KindTable.inc"
#undef KIND
#undef FILE_KIND

} // namespace Game
