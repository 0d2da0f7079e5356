#pragma once

#include "framework/data/XmlBinReader.h"

#include <cstdint>

namespace Game {

// The reader of the descriptor files. It learns the ids of its 54 names from
// the file's name table, so descriptors dispatch on integer ids only.
class EditorsXmlReader : public XmlBinReader {
public:
    // The names, in the order they are matched.
    enum Name : int32_t {
        kEditor,
        kName,
        kType,
        kX,
        kY,
        kHotSpotX,
        kHotSpotY,
        kTouchX,
        kTouchY,
        kTouchWidth,
        kTouchHeight,
        kDepth,
        kRotation,
        kSize,
        kIndex,
        kUsed,
        kWorkerPoint,
        kEnterPoint,
        kFlip,
        kResourcesBuy,
        kRecourcesBuyType,
        kResourcesSale,
        kResourcesSaleType,
        kHidden,
        kSnow,
        kStone,
        kMoss,
        kOrder,
        kRange,
        kTag,
        kRefreshTime,
        kDeltaRefreshTime,
        kBroken,
        kDecor,
        kAlpha,
        kColorR,
        kColorG,
        kColorB,
        kOrientation,
        kDelay,
        kSelectionX,
        kSelectionY,
        kSelectionSize,
        kSelectionOverlap,
        kLock,
        kBuilding,
        kTreasure,
        kTreasureList,
        kOrientationReal,
        kBurning,
        kSrcPath,
        kLayer,
        kRadius,
        kTimerBurning,
        kNameCount
    };

    // Loads the file from the game's data; a missing file reads as empty.
    explicit EditorsXmlReader(const String& path);

    void OnNameRegistered(const String& name, int32_t id) override;

    bool IsStartOf(Name name) const { return nodeType == Start && nameId == ids[name]; }
    bool Is(const XmlBinAttribute& attribute, Name name) const
    {
        return attribute.nameId == ids[name];
    }

    // Reads the element just started with `read`, then skips whatever it left
    // of the element, its end included.
    template <class F> void ReadElement(F&& read)
    {
        PushScope();
        read();
        while (Read()) {
        }
        PopScope();
    }

    // -1 until the file's name table names it.
    int32_t ids[kNameCount];
};

// The `name` and `type` of an `editor` element: empty and -1 when absent.
struct EditorHeader {
    String name;
    int32_t type = -1;

    static EditorHeader Read(EditorsXmlReader& reader);
};

} // namespace Game
