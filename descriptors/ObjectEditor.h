#pragma once

#include "descriptors/DescriptorPoint.h"
#include "descriptors/Editor.h"
#include "framework/core/Array.h"
#include "framework/core/FixedArray.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/IntPoint.h"

#include <cstdint>
#include <span>

namespace Game {

// The object-type descriptor: how a kind looks, where it is touched, where
// workers stand and which cells it blocks. Every kind class derives from it.
class ObjectEditor : public Editor {
public:
    // One of the 33 kind flags: its name and its member.
    struct FlagMember {
        const char* name;
        bool ObjectEditor::*member;
    };
    static constexpr int32_t kFlagCount = 33;
    // The flags in declaration order.
    static std::span<const FlagMember> Flags();

    ObjectEditor() { FileIndex = 2; }

    int32_t GetType() const override { return 2; }
    void Read(EditorsXmlReader& reader) override;
    void Write(XmlBinWriter& writer) const override;

    static Editor* Create() { return new ObjectEditor(); }
    static ObjectEditor* GetOrCreate(const String& name);

    // Flag number i of the table.
    bool& Flag(int32_t i) { return this->*Flags()[size_t(i)].member; }
    bool Flag(int32_t i) const { return this->*Flags()[size_t(i)].member; }

    // Set by the registry when the descriptor is registered.
    String Name;
    String ImagePath;
    WString Category;
    float TouchX = 0.0f;
    float TouchY = 0.0f;
    float TouchWidth = 0.0f;
    float TouchHeight = 0.0f;
    int32_t Variant = 0;
    int32_t PlacementVariant = -1;

    bool HasRotation = false;
    bool HasSize = false;
    bool Flag02 = false;
    bool NeedsReachability = false;
    bool Flag04 = false;
    bool HasSelection = false;
    bool Flag06 = false;
    bool Flag07 = false;
    bool Flag08 = false;
    bool HasBuilding = false;
    bool HasTreasureList = false;
    bool Flag11 = false;
    bool Flag12 = false;
    bool Flag13 = false;
    bool Flag14 = false;
    bool Flag15 = false;
    bool Flag16 = false;
    bool Flag17 = false;
    bool Flag18 = false;
    bool Flag19 = false;
    bool Flag20 = false;
    bool Flag21 = false;
    bool Flag22 = false;
    bool Flag23 = false;
    bool Flag24 = false;
    bool Flag25 = false;
    bool HasOrientationReal = false;
    bool Flag27 = false;
    bool Flag28 = false;
    bool Flag29 = false;
    bool Flag30 = false;
    bool Flag31 = false;
    bool IsMapAttraction = false;

    // One list of blocked cells per variant of the kind; the kind fixes the count.
    FixedArray<Array<IntPoint>> UsedPoints;
    Array<DescriptorPoint> WorkerPoints;
    Array<DescriptorPoint> EnterPoints;
    // Nothing sets or reads these two.
    int32_t Spare1 = -1;
    int32_t Spare2 = -1;
    float Depth = 0.0f;
    float HotSpotX = 0.5f;
    float HotSpotY = 0.5f;
    int32_t SelectionX = 0;
    int32_t SelectionY = 0;
    bool SelectionOverlap = false;
    bool Lock = false;
    float SelectionSize = 1.0f;

private:
    void ReadAttributes(EditorsXmlReader& reader);
    void ReadChildren(EditorsXmlReader& reader);
    void ReadUsed(EditorsXmlReader& reader, int32_t& index);
    static DescriptorPoint ReadPoint(EditorsXmlReader& reader);
};

} // namespace Game
