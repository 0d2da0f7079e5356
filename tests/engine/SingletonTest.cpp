#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/Singleton.h"

namespace {

std::vector<std::string> g_destroyed;

template <class Tag> class TestSingleton : public cSingleton<TestSingleton<Tag>> {
public:
    static TestSingleton* Instance() { return TestSingleton::template InstanceOf<TestSingleton>(); }
    ~TestSingleton() override { g_destroyed.push_back(Tag::kName); }
};

struct FileManagerTag {
    static constexpr const char* kName = "files";
};
struct ResourcesTag {
    static constexpr const char* kName = "resources";
};
struct LocalisationTag {
    static constexpr const char* kName = "localisation";
};

using Files = TestSingleton<FileManagerTag>;
using Resources = TestSingleton<ResourcesTag>;
using Localisation = TestSingleton<LocalisationTag>;

} // namespace

TEST(Singletons, DestroyedLastRegisteredFirst)
{
    appDestroySingletons();
    g_destroyed.clear();

    Files* files = Files::Instance();
    Resources::Instance();
    Localisation::Instance();
    EXPECT_EQ(Files::Instance(), files);

    appDestroySingletons();
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"localisation", "resources", "files"}));
    EXPECT_FALSE(Files::HasInstance());
    EXPECT_FALSE(Resources::HasInstance());
    EXPECT_FALSE(Localisation::HasInstance());

    // Asked for again, one is created anew and torn down with the next list.
    g_destroyed.clear();
    EXPECT_NE(Files::Instance(), nullptr);
    appDestroySingletons();
    EXPECT_EQ(g_destroyed, std::vector<std::string>{"files"});
}
