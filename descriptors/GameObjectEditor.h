#pragma once

#include "descriptors/Editor.h"
#include "framework/core/Array.h"
#include "framework/core/String.h"
#include "framework/render/Color.h"

#include <cstdint>

class XmlBinAttribute;

namespace Game {

class ObjectEditor;

// The placed-object descriptor: where one object of a kind stands in a level
// and with which settings. Objects that need a private copy copy it by value.
class GameObjectEditor : public Editor {
public:
    GameObjectEditor() = default;

    int32_t GetType() const override { return 3; }
    void Read(EditorsXmlReader& reader) override;
    // The kind's flags decide which optional attributes are written.
    void Write(XmlBinWriter& writer) const override;

    static Editor* Create() { return new GameObjectEditor(); }
    static GameObjectEditor* GetOrCreate(const String& name);

    // The kind; not owned.
    ObjectEditor* TypeDescriptor = nullptr;
    int32_t X = 0;
    int32_t Y = 0;
    float Rotation = 0.0f;
    float Size = 1.0f;
    float Delay = 2.0f;
    bool Flip = false;
    bool Hidden = false;
    bool Snow = false;
    bool Stone = false;
    bool Moss = false;
    int32_t Order = -1;
    float Range = 0.0f;
    String Tag;
    // Not stored in descriptor files; false keeps taps off the object.
    bool Visible = true;
    int32_t Building = -1;
    // Treasure numbers in file order.
    Array<int32_t> Treasures;
    Color TintColor{255, 255, 255, 255};
    float Alpha = 1.0f;
    float RefreshTime = 0.0f;
    float DeltaRefreshTime = 0.0f;
    bool Broken = false;
    bool Decor = false;
    int32_t ResourcesBuy = 0;
    int32_t ResourcesBuyType = 0;
    int32_t ResourcesSale = 0;
    int32_t ResourcesSaleType = 0;
    int32_t Layer = -1;
    int32_t OrientationReal = 0;
    bool Burning = false;
    int32_t Radius = 0;
    String SrcPath;
    int32_t TimerBurning = 0;

private:
    void ReadAttribute(const EditorsXmlReader& reader, const XmlBinAttribute& attribute);
    void ReadTreasureLists(EditorsXmlReader& reader);
    void WriteTypeAttributes(XmlBinWriter& writer) const;
    void WriteTreasures(XmlBinWriter& writer) const;
};

} // namespace Game
