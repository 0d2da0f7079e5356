#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Delegate.h"
#include "framework/core/FixedArray.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"

namespace Game {

class ObjectInfo;

// One item of the in-level build shop: its picture, text key, card texts and
// the shop's reactions. Its relays hand the shop this record, whichever
// control fired.
class ObjectShopInfo : public __BaseClass__ {
public:
    ObjectShopInfo();

    // Four lists of 1, 1, 11 and 9 label slots.
    FixedArray<HandleArray> cardParts;
    // The building kind's costs and profits; not owned.
    const ObjectInfo* costRow = nullptr;
    String imagePath;
    String infoKey;
    Handle itemControl;
    Delegate onSelect;
    Delegate onDeselect;
    Delegate onBuy;
    Delegate selectRelay;
    Delegate deselectRelay;

private:
    void RelaySelect(Handle sender);
    void RelayDeselect(Handle sender);
};

} // namespace Game
