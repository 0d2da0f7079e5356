#include "buildings/BuildingObject.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"

namespace Game {

IntPoint BuildingObject::GetEnterPoint() const
{
    IntPoint point;
    if (instanceDescriptor != nullptr) {
        point = {instanceDescriptor->X, instanceDescriptor->Y};
    }
    if (const auto* place = ObjectOf(buildPlace); place != nullptr && place->instanceDescriptor) {
        point.x += place->instanceDescriptor->X;
        point.y += place->instanceDescriptor->Y;
    }
    if (typeDescriptor != nullptr && typeDescriptor->EnterPoints.Count() > 0) {
        point.x += typeDescriptor->EnterPoints.At(0).X;
        point.y += typeDescriptor->EnterPoints.At(0).Y;
    }
    return point;
}

} // namespace Game
