#pragma once

#include "descriptors/EditorsXmlReader.h"
#include "framework/core/String.h"
#include "framework/data/Convert.h"

#include <cstdint>
#include <span>
#include <variant>

namespace Game {

// An attribute name and the member it sets, read with the accessor of the
// member's type (their errors pass through).
template <class Owner> struct EditorField {
    EditorsXmlReader::Name name;
    std::variant<int32_t Owner::*, float Owner::*, bool Owner::*, String Owner::*> member;
};

inline void AssignAttribute(int32_t& to, const XmlBinAttribute& attribute)
{
    to = attribute.GetInt();
}
inline void AssignAttribute(float& to, const XmlBinAttribute& attribute)
{
    to = attribute.GetFloat();
}
inline void AssignAttribute(bool& to, const XmlBinAttribute& attribute)
{
    to = attribute.GetBool();
}
inline void AssignAttribute(String& to, const XmlBinAttribute& attribute)
{
    to = Convert::ToString(attribute.GetString());
}

// Sets the member the attribute names; false when no field has its name.
template <class Owner>
bool ReadEditorField(Owner& owner, const EditorsXmlReader& reader, const XmlBinAttribute& attribute,
                     std::span<const EditorField<Owner>> fields)
{
    for (const EditorField<Owner>& field : fields) {
        if (reader.Is(attribute, field.name)) {
            std::visit([&](auto member) { AssignAttribute(owner.*member, attribute); },
                       field.member);
            return true;
        }
    }
    return false;
}

} // namespace Game
