#pragma once

// Ships on a level 1 written by the test: its objects and its splines,
// stepped at 17 ms.

#include "HouseLevel.h"

#include "buildings/Ship.h"
#include "descriptors/GameObjectEditor.h"
#include "framework/media/Resources.h"
#include "units/navigation/Spline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shiptest {

constexpr float kStep = 0.017f;

class ShipLevel : public buildingtest::HouseLevel {
protected:
    // The level is written and loaded by each test.
    void SetUp() override { LevelFixture::SetUp(); }

    // A level spline through the points, open and both ways.
    static std::string Path(const std::string& name, const std::vector<IntPoint>& points)
    {
        std::string xml = R"(<field><simplefield name="Name" value=")" + name +
                          R"("/><simplelist name="Points">)";
        for (const IntPoint& point : points) {
            xml += R"(<simplefield value=")" + std::to_string(point.x) + "; " +
                   std::to_string(point.y) + R"("/>)";
        }
        return xml + "</simplelist></field>";
    }

    // A placed object of the kind.
    static std::string Placed(const std::string& kind, int x, int y, int order,
                              const std::string& more = "")
    {
        return R"(<editor name="Objects\)" + kind + R"(" type="3" x=")" + std::to_string(x) +
               R"(" y=")" + std::to_string(y) + R"(" order=")" + std::to_string(order) + "\" " +
               more + "/>";
    }

    // Level 1 with only these objects and these splines.
    Game::Level& Load(const std::string& objects, const std::string& paths)
    {
        WriteLevelMetadata(1, R"(<field name="LevelMap"><list name="Splines">)" + paths +
                                  "</list></field>");
        WriteLevel(1, objects);
        return LoadLevel(1);
    }

    template <class T> static T& Nth(size_t i)
    {
        const std::vector<T*> found = ObjectsOf<T>();
        EXPECT_LT(i, found.size());
        return *found.at(i);
    }

    // A ship as the factory makes it, of a kind of class K with that variant
    // placed with that order; the fixture keeps both descriptors.
    template <class S, class K> HandleOf<S> Made(int32_t variant, int32_t order)
    {
        kinds.push_back(std::make_unique<K>());
        kinds.back()->Variant = variant;
        placements.push_back(std::make_unique<Game::GameObjectEditor>());
        placements.back()->TypeDescriptor = kinds.back().get();
        placements.back()->Order = order;
        return New<S>(kinds.back().get(), placements.back().get());
    }

    // The animation binds the picture of that path, mirrored or not.
    static bool Shows(const Handle& animation, const String& path, bool mirrored)
    {
        const auto* image = Game::ObjectAs<Game::Animation>(animation);
        return image != nullptr && image->mirrorX == mirrored &&
               image->sprite.Get() == Resources::GetSpriteAnimation(path).Get();
    }

    // Where the ship's rectangle starts.
    static IntPoint Corner(const Game::Ship& ship)
    {
        return {static_cast<int32_t>(std::lround(ship.x)),
                static_cast<int32_t>(std::lround(ship.y))};
    }

    std::vector<std::unique_ptr<Game::ObjectEditor>> kinds;
    std::vector<std::unique_ptr<Game::GameObjectEditor>> placements;
};

} // namespace shiptest
