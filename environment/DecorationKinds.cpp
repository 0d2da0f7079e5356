// The decoration kinds: one row per run of kinds whose pictures are numbered
// alike; '#' in a path stands for the kind less the row's base.
#include "environment/DecorationKinds.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Game {

namespace {

// Both ends belong to the run: the row from 10 to 22 covers thirteen kinds.
struct DecorationKindRow {
    int32_t first;
    int32_t last;
    // Need not equal first. Kinds 10 to 22 with base 10 show stones 0 to 12, while kinds 23 to 27
    // with base 3 go on at stones 20 to 24. Changing it shifts the pictures of the whole row.
    int32_t base;
    // Relative to the images folder and without an extension. A pattern with no '#', such as the
    // sheep's, gives the same picture to each kind in its row.
    const char* image;
    // Null where the kinds cast no shadow.
    const char* shadow;
    int32_t layer;
    // Lets kind 31 reuse the sheep picture of kind 30, turned the other way.
    bool mirror;
    // Set for kinds 4130 to 4136, the icebergs, which DecorationObject then moves up and down as
    // it draws them.
    bool bob;
};

constexpr const char* kDecorBush = "objects\\decorations\\bushes\\bush_#";
constexpr const char* kDecorBushShadow = "objects\\decorations\\bushes\\bush_#_shadow";
constexpr const char* kDecorStone = "objects\\decorations\\stones\\stone_#";
constexpr const char* kDecorBrook = "objects\\decorations\\brooks\\brook_#";
constexpr const char* kDecorFlowers = "objects\\decorations\\flowers\\flowers_#";
constexpr const char* kDecorSheep = "objects\\decorations\\sheep";
// Brooks and roads take this layer, a lower number than the -2 DecorationObject gives its shadows;
// the bridge's -1 lies between those shadows and the default 0.
constexpr int32_t kDecorGroundLayer = -9;
constexpr int32_t kDecorBridgeLayer = -1;

// Covers the common case of layer 0 with no shadow, mirroring or bobbing. Rows that need the
// bridge layer, mirroring or bobbing are written out in braces, where the values must follow the
// field order of DecorationKindRow.
constexpr DecorationKindRow PlainDecor(int32_t first, int32_t last, int32_t base, const char* image)
{
    return {first, last, base, image, nullptr, 0, false, false};
}

constexpr DecorationKindRow GroundDecor(int32_t first, int32_t last, int32_t base,
                                        const char* image)
{
    return {first, last, base, image, nullptr, kDecorGroundLayer, false, false};
}

// The number is worked out once per kind, so picture and shadow always carry the same one. Kinds
// 4500 to 4503 use this to share the shadows of bushes 0 to 3.
constexpr DecorationKindRow ShadowedDecor(int32_t first, int32_t last, int32_t base,
                                          const char* image, const char* shadow)
{
    return {first, last, base, image, shadow, 0, false, false};
}

// Ascending and without overlaps.
constexpr DecorationKindRow kDecorationKindRows[] = {
    ShadowedDecor(0, 5, 0, kDecorBush, kDecorBushShadow),
    ShadowedDecor(10, 22, 10, kDecorStone, "objects\\decorations\\stones\\stone_#_shadow"),
    PlainDecor(23, 27, 3, kDecorStone),
    PlainDecor(30, 30, 0, kDecorSheep),
    {31, 31, 0, kDecorSheep, nullptr, 0, true, false},
    GroundDecor(40, 50, 40, kDecorBrook),
    ShadowedDecor(60, 68, 60, "objects\\decorations\\grass\\grass_#",
                  "objects\\decorations\\grass\\grass_#_shadow"),
    GroundDecor(70, 78, 70, "objects\\decorations\\roads\\road_#"),
    PlainDecor(100, 151, 100, kDecorFlowers),
    PlainDecor(152, 152, 110, kDecorFlowers),
    PlainDecor(153, 154, 100, kDecorFlowers),
    {200, 200, 0, "levels\\level_05\\stone_bridge", nullptr, kDecorBridgeLayer, false, false},
    PlainDecor(300, 308, 300, "objects\\decorations\\stones\\stonehenge_#"),
    PlainDecor(400, 416, 400, "objects\\decorations\\vilagestuff\\stuff_#"),
    PlainDecor(500, 500, 0, "objects\\questitems\\fragmentsofstatue\\sword"),
    GroundDecor(540, 550, 529, kDecorBrook),
    PlainDecor(4055, 4061, 4055, "objects\\decorations\\stones\\cave_stone_#"),
    PlainDecor(4062, 4063, 4062, "objects\\decorations\\stones\\statue_#"),
    PlainDecor(4100, 4102, 4100, "objects\\bridges\\shipplace\\decor_ship_place_#"),
    PlainDecor(4120, 4121, 4120, "levels\\level_05\\patch_#"),
    PlainDecor(4122, 4122, 4122, "levels\\level_07\\patch_#"),
    {4130, 4136, 4129, "icebergs\\0_#", nullptr, 0, false, true},
    PlainDecor(4140, 4141, 4140, "levels\\level_09\\patch_#"),
    PlainDecor(4142, 4142, 4142, "levels\\level_10\\patch_#"),
    PlainDecor(4143, 4143, 4143, "levels\\level_13\\patch_#"),
    PlainDecor(4144, 4144, 4144, "levels\\level_03\\patch_#"),
    PlainDecor(4145, 4147, 4145, "levels\\level_14\\patch_#"),
    PlainDecor(4148, 4150, 4148, "levels\\level_15\\patch_#"),
    PlainDecor(4151, 4151, 4150, "levels\\level_13\\patch_#"),
    PlainDecor(4152, 4152, 4152, "levels\\level_17\\patch_#"),
    PlainDecor(4153, 4153, 4153, "levels\\level_18\\patch_#"),
    PlainDecor(4154, 4154, 4154, "levels\\level_22\\patch_#"),
    PlainDecor(4155, 4155, 4155, "levels\\level_24\\patch_#"),
    PlainDecor(4156, 4156, 4156, "levels\\level_26\\patch_#"),
    PlainDecor(4157, 4158, 4157, "levels\\level_27\\patch_#"),
    PlainDecor(4159, 4160, 4158, "levels\\level_26\\patch_#"),
    PlainDecor(4161, 4161, 4159, "levels\\level_27\\patch_#"),
    PlainDecor(4162, 4162, 4162, "levels\\level_28\\patch_#"),
    PlainDecor(4163, 4163, 4163, "levels\\level_21\\patch_#"),
    PlainDecor(4164, 4164, 4164, "levels\\level_31\\patch_#"),
    PlainDecor(4165, 4169, 4165, "levels\\level_32\\patch_#"),
    PlainDecor(4170, 4171, 4170, "levels\\level_33\\patch_#"),
    PlainDecor(4172, 4173, 4172, "levels\\level_34\\patch_#"),
    PlainDecor(4174, 4175, 4174, "levels\\level_36\\patch_#"),
    PlainDecor(4177, 4177, 4174, "levels\\level_36\\patch_#"),
    PlainDecor(4178, 4179, 4178, "levels\\level_35\\patch_#"),
    PlainDecor(4181, 4182, 4178, "levels\\level_35\\patch_#"),
    PlainDecor(4183, 4189, 4183, "levels\\level_37\\patch_#"),
    PlainDecor(4190, 4195, 4190, "levels\\level_38\\patch_#"),
    PlainDecor(4196, 4203, 4196, "levels\\level_39\\patch_#"),
    PlainDecor(4204, 4206, 4198, "levels\\level_38\\patch_#"),
    PlainDecor(4207, 4207, 4199, "levels\\level_39\\patch_#"),
    PlainDecor(4208, 4221, 4208, "levels\\level_40\\patch_#"),
    PlainDecor(4222, 4222, 4222, "levels\\level_43\\patch_#"),
    PlainDecor(4223, 4226, 4223, "levels\\level_44\\patch_#"),
    PlainDecor(4227, 4227, 4227, "levels\\level_41\\patch_#"),
    ShadowedDecor(4500, 4503, 4500, "objects\\decorations\\bushes\\bush_#_1", kDecorBushShadow),
    PlainDecor(4504, 4509, 4479, kDecorStone),
    PlainDecor(4600, 4602, 4600, "objects\\buildings\\vigvam\\vigvam_#"),
};

// Only the first '#' is replaced, and the number is written without leading zeros: the stone
// pattern with 20 ends in stone_20.
String DecorationPath(const char* pattern, int32_t number)
{
    std::string path = std::string("data\\images\\") + pattern;
    const size_t mark = path.find('#');
    // Patterns without a mark pass through unchanged, and the number is ignored.
    if (mark != std::string::npos) {
        path.replace(mark, 1, std::to_string(number));
    }
    return String(path.c_str());
}

} // namespace

// Kind 4501, for example, falls in the row with base 4500, so its number is 1: the image ends in
// bush_1_1 and the shadow in bush_1_shadow, the same shadow as kind 1.
std::optional<DecorationLook> FindDecorationLook(int32_t kind)
{
    // Takes the first row that covers the kind, so if two rows overlapped, the later one would be
    // silently ignored for the shared kinds.
    const auto* row = std::find_if(
        std::begin(kDecorationKindRows), std::end(kDecorationKindRows),
        [kind](const DecorationKindRow& r) { return r.first <= kind && kind <= r.last; });
    // Reached for kinds outside the table and for the gaps inside it, such as 6 to 9 or 4176.
    if (row == std::end(kDecorationKindRows)) {
        return std::nullopt;
    }
    DecorationLook look;
    look.image = DecorationPath(row->image, kind - row->base);
    // The test has to come before the call, because DecorationPath appends the pattern to a
    // std::string, which must not be given a null pointer.
    if (row->shadow != nullptr) {
        look.shadow = DecorationPath(row->shadow, kind - row->base);
    }
    look.layer = row->layer;
    look.mirror = row->mirror;
    look.bob = row->bob;
    return look;
}

// Expands the rows in table order, so the result is ascending and free of duplicates only as long
// as the table is. It lists exactly the kinds for which FindDecorationLook has an answer.
std::vector<int32_t> DecorationKinds()
{
    std::vector<int32_t> kinds;
    for (const DecorationKindRow& row : kDecorationKindRows) {
        for (int32_t kind = row.first; kind <= row.last; ++kind) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

} // namespace Game
