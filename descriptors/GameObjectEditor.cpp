/*
 * Reads and writes the settings of one placed object. Reading takes the attributes of the current
 * element first, through a field table plus special cases for tint and treasures, and then walks
 * the rest of the element for treasure lists. Writing puts out the attributes and then the
 * treasures as child elements. Some values go out only if the flags of TypeDescriptor ask for
 * them, so the kind has to be linked before Write.
 */
#include "descriptors/GameObjectEditor.h"

#include "descriptors/EditorFields.h"
#include "descriptors/EditorsXmlReader.h"
#include "descriptors/GetOrCreate.h"
#include "descriptors/ObjectEditor.h"
#include "framework/data/XmlBinWriter.h"

namespace Game {

namespace {

using Placed = GameObjectEditor;
using R = EditorsXmlReader;

// A new stored setting needs a row here and a matching call in Write. The colours and the
// treasures have no row: the first fill single bytes of one member, the second append to a list.
const EditorField<Placed> kPlacedFields[] = {
    {R::kX, &Placed::X},
    {R::kY, &Placed::Y},
    {R::kRotation, &Placed::Rotation},
    {R::kSize, &Placed::Size},
    {R::kFlip, &Placed::Flip},
    {R::kHidden, &Placed::Hidden},
    {R::kSnow, &Placed::Snow},
    {R::kStone, &Placed::Stone},
    {R::kMoss, &Placed::Moss},
    {R::kOrder, &Placed::Order},
    {R::kRange, &Placed::Range},
    {R::kTag, &Placed::Tag},
    {R::kAlpha, &Placed::Alpha},
    {R::kRefreshTime, &Placed::RefreshTime},
    {R::kDeltaRefreshTime, &Placed::DeltaRefreshTime},
    {R::kDelay, &Placed::Delay},
    {R::kBuilding, &Placed::Building},
    {R::kBroken, &Placed::Broken},
    {R::kDecor, &Placed::Decor},
    {R::kResourcesBuy, &Placed::ResourcesBuy},
    {R::kRecourcesBuyType, &Placed::ResourcesBuyType},
    {R::kResourcesSale, &Placed::ResourcesSale},
    {R::kResourcesSaleType, &Placed::ResourcesSaleType},
    {R::kOrientationReal, &Placed::OrientationReal},
    {R::kBurning, &Placed::Burning},
    {R::kSrcPath, &Placed::SrcPath},
    {R::kLayer, &Placed::Layer},
    {R::kRadius, &Placed::Radius},
    {R::kTimerBurning, &Placed::TimerBurning},
};

// `colorr`, `colorg` and `colorb` fill the blue, green and red bytes, as the
// stored files expect; the alpha stays.
uint8_t* TintByte(const EditorsXmlReader& reader, const XmlBinAttribute& attribute, Color& tint)
{
    // Write applies the same exchange: a `colorr` of 200 is kept in tint.b and goes out as
    // `colorr` 200 again. Changing only one side would swap red and blue with every load and save.
    if (reader.Is(attribute, R::kColorR)) {
        return &tint.b;
    }
    if (reader.Is(attribute, R::kColorG)) {
        return &tint.g;
    }
    if (reader.Is(attribute, R::kColorB)) {
        return &tint.r;
    }
    // Null tells ReadAttribute that this is no colour, so it goes on to test for a treasure.
    return nullptr;
}

} // namespace

GameObjectEditor* GameObjectEditor::GetOrCreate(const String& name)
{
    // The leading qualifier is needed: inside the class the plain name finds this member, which
    // hides the template.
    return ::Game::GetOrCreate<GameObjectEditor>(name);
}

void GameObjectEditor::Read(EditorsXmlReader& reader)
{
    // The attributes belong to the current node, so they are taken before ReadTreasureLists moves
    // the reader on.
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        ReadAttribute(reader, reader.GetAttribute(i));
    }
    ReadTreasureLists(reader);
}

void GameObjectEditor::ReadAttribute(const EditorsXmlReader& reader,
                                     const XmlBinAttribute& attribute)
{
    if (ReadEditorField<Placed>(*this, reader, attribute, kPlacedFields)) {
        return;
    }
    // The cast keeps the low eight bits, so a stored 300 becomes 44.
    if (uint8_t* byte = TintByte(reader, attribute, TintColor)) {
        *byte = static_cast<uint8_t>(attribute.GetInt());
    } else if (reader.Is(attribute, R::kTreasure)) {
        // Appends, so the treasures found later in child elements join this one instead of
        // replacing it.
        Treasures.Add(attribute.GetInt());
    }
}

// The element's own treasures come first, then those of its `treasurelist`
// children at any depth, in file order.
void GameObjectEditor::ReadTreasureLists(EditorsXmlReader& reader)
{
    // Under ReadElement this loop stops at the end of the object's own element and leaves the next
    // object unread.
    while (reader.Read()) {
        if (!reader.IsStartOf(R::kTreasureList)) {
            continue;
        }
        for (int32_t i = 0; i < reader.attributeCount; ++i) {
            const XmlBinAttribute& attribute = reader.GetAttribute(i);
            if (reader.Is(attribute, R::kTreasure)) {
                Treasures.Add(attribute.GetInt());
            }
        }
    }
}

// The buy type goes out as "recourcesbuytype", the name the reader and the
// stored files know.
void GameObjectEditor::Write(XmlBinWriter& writer) const
{
    writer.WriteInt("X", X);
    writer.WriteInt("Y", Y);
    WriteTypeAttributes(writer);
    writer.WriteBool("flip", Flip);
    writer.WriteBool("hidden", Hidden);
    writer.WriteBool("stone", Stone);
    writer.WriteBool("snow", Snow);
    writer.WriteBool("moss", Moss);
    writer.WriteInt("order", Order);
    writer.WriteFloat("range", Range);
    writer.WriteAttribute("tag", WString(Tag));
    writer.WriteFloat("alpha", Alpha);
    writer.WriteInt("colorr", TintColor.b);
    writer.WriteInt("colorg", TintColor.g);
    writer.WriteInt("colorb", TintColor.r);
    writer.WriteFloat("refreshtime", RefreshTime);
    writer.WriteFloat("deltarefreshtime", DeltaRefreshTime);
    writer.WriteFloat("delay", Delay);
    writer.WriteBool("broken", Broken);
    writer.WriteBool("decor", Decor);
    writer.WriteInt("resourcesbuy", ResourcesBuy);
    writer.WriteInt("recourcesbuytype", ResourcesBuyType);
    writer.WriteInt("resourcessale", ResourcesSale);
    writer.WriteInt("resourcessaletype", ResourcesSaleType);
    // Reading accepts this attribute for every kind, but a value on a kind without the flag is not
    // written back.
    if (TypeDescriptor && TypeDescriptor->HasOrientationReal) {
        writer.WriteInt("orientation_real", OrientationReal);
    }
    writer.WriteBool("burning", Burning);
    writer.WriteAttribute("srcpath", WString(SrcPath));
    writer.WriteInt("layer", Layer);
    writer.WriteInt("radius", Radius);
    writer.WriteInt("timerburning", TimerBurning);
    // Comes last because it opens child elements, while the calls above write attributes of the
    // object's own element.
    WriteTreasures(writer);
}

void GameObjectEditor::WriteTypeAttributes(XmlBinWriter& writer) const
{
    // With no kind there are no flags to ask. The three values are left out, and a new object
    // reading the result keeps its defaults: 0, 1 and -1.
    if (!TypeDescriptor) {
        return;
    }
    if (TypeDescriptor->HasRotation) {
        writer.WriteFloat("Rotation", Rotation);
    }
    if (TypeDescriptor->HasSize) {
        writer.WriteFloat("Size", Size);
    }
    if (TypeDescriptor->HasBuilding) {
        writer.WriteInt("Building", Building);
    }
}

void GameObjectEditor::WriteTreasures(XmlBinWriter& writer) const
{
    if (!TypeDescriptor || !TypeDescriptor->HasTreasureList) {
        return;
    }
    // One element per number: treasures 5 and 7 give two `treasurelist` elements, which
    // ReadTreasureLists appends in the same order.
    for (int32_t treasure : Treasures) {
        writer.StartElement("treasurelist");
        writer.WriteInt("treasure", treasure);
        writer.EndElement();
    }
}

} // namespace Game
