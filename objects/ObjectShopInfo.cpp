/*
 * Sizes the card's label lists and binds two relays to this object's index; each drops the sender
 * it receives and invokes the matching delegate with this object's handle.
 */
#include "objects/ObjectShopInfo.h"

namespace Game {

namespace {

constexpr int32_t kCardSlots[] = {1, 1, 11, 9};

} // namespace

ObjectShopInfo::ObjectShopInfo()
{
    cardParts.Resize(4);
    for (int32_t i = 0; i < 4; ++i) {
        cardParts.At(i).Resize(kCardSlots[i]);
    }
    selectRelay = Delegate(ownIndex, &ObjectShopInfo::RelaySelect);
    deselectRelay = Delegate(ownIndex, &ObjectShopInfo::RelayDeselect);
}

void ObjectShopInfo::RelaySelect(Handle)
{
    onSelect.Invoke(Handle(ownIndex));
}

void ObjectShopInfo::RelayDeselect(Handle)
{
    onDeselect.Invoke(Handle(ownIndex));
}

} // namespace Game
