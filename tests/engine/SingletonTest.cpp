/*
 * Checks that appDestroySingletons tears singletons down in the reverse order of their creation,
 * and that one can be created again afterwards. The destructor of TestSingleton appends its tag's
 * name to g_destroyed, which thus records the order across the different types.
 */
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

using FilesSingleton = TestSingleton<FileManagerTag>;
using ResourcesSingleton = TestSingleton<ResourcesTag>;
using LocalisationSingleton = TestSingleton<LocalisationTag>;

} // namespace

TEST(Singletons, DestroyedLastRegisteredFirst)
{
    // Singletons left over from earlier tests in this process go first; clearing the list
    // afterwards keeps their names out of the comparison.
    appDestroySingletons();
    g_destroyed.clear();

    FilesSingleton* files = FilesSingleton::Instance();
    ResourcesSingleton::Instance();
    LocalisationSingleton::Instance();
    // A repeated call returns the same object and does not register it twice, so "files" appears
    // once below.
    EXPECT_EQ(FilesSingleton::Instance(), files);

    appDestroySingletons();
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"localisation", "resources", "files"}));
    EXPECT_FALSE(FilesSingleton::HasInstance());
    EXPECT_FALSE(ResourcesSingleton::HasInstance());
    EXPECT_FALSE(LocalisationSingleton::HasInstance());

    // Asked for again, one is created anew and torn down with the next list.
    g_destroyed.clear();
    EXPECT_NE(FilesSingleton::Instance(), nullptr);
    appDestroySingletons();
    // The other two were not asked for again and so are not destroyed a second time.
    EXPECT_EQ(g_destroyed, std::vector<std::string>{"files"});
}
