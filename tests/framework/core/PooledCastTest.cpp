/*
 * Holds PooledCast against dynamic_cast, which gives the expected answer for casts down, up and
 * across the class tree. Calls are repeated over several passes, so that answers worked out on
 * first meeting a type and answers remembered from it are both compared. A second test uses more
 * types than one cast can remember.
 */
#include "framework/core/BaseClass.h"
#include "framework/core/PooledCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

struct Shape : __BaseClass__ {
    int corners = 0;
};
struct Square : Shape {
    int side = 0;
};
// Has no tie to __BaseClass__, so a cast between the two can succeed just for an object that
// contains both, such as a Badge.
struct Label {
    virtual ~Label() = default;
    int colour = 0;
};
// The pooled base is not first: casts from it land at a negative offset.
struct Badge : Label, Square {
    int rank = 0;
};

// Many classes of one base, more than one cast remembers, each with the cast
// to Square answered anew or from memory alike.
template <int N> struct Kind : std::conditional_t<N % 2 == 0, Square, Shape> {};

template <int... N> std::vector<std::unique_ptr<__BaseClass__>> Kinds(std::integer_sequence<int, N...>)
{
    std::vector<std::unique_ptr<__BaseClass__>> objects;
    (objects.push_back(std::make_unique<Kind<N>>()), ...);
    return objects;
}

TEST(PooledCast, GivesWhatDynamicCastGivesOnEveryCallForEveryType)
{
    Square square;
    Badge badge;
    Shape shape;
    for (int pass = 0; pass < 3; ++pass) {
        __BaseClass__* objects[] = {&square, &badge, &shape};
        for (__BaseClass__* object : objects) {
            EXPECT_EQ(PooledCast<Square>(object), dynamic_cast<Square*>(object));
            EXPECT_EQ(PooledCast<Label>(object), dynamic_cast<Label*>(object));
            EXPECT_EQ(PooledCast<const Shape>(static_cast<const __BaseClass__*>(object)),
                      dynamic_cast<const Shape*>(object));
        }
        Label* label = &badge;
        // The source is the Label part of badge and the target its Square part, so the pointer
        // must be adjusted.
        EXPECT_EQ(PooledCast<Square>(label), &badge);
        EXPECT_EQ(PooledCast<Badge>(static_cast<Shape*>(&square)), nullptr);
    }
    EXPECT_EQ(PooledCast<Square>(static_cast<__BaseClass__*>(nullptr)), nullptr);
}

TEST(PooledCast, StaysRightPastTheTypesItRemembers)
{
    // Makes 160 distinct types, of which the 80 even ones are Squares, so the right answer
    // alternates between a pointer and null.
    const auto objects = Kinds(std::make_integer_sequence<int, 160>());
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& object : objects) {
            EXPECT_EQ(PooledCast<Square>(object.get()), dynamic_cast<Square*>(object.get()));
        }
    }
}

} // namespace
