// A level without its demolition icons or refusal sign: the program ends, and
// the log names the missing picture.
#include "../objects/ObjectTest.h"

#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "metadata/Metadata.h"

#include <gtest/gtest.h>

namespace {

class LevelSignsTest : public objecttest::ObjectTest {
protected:
    // The metadata root, whose level record a level lets go of when it ends.
    void SetUp() override
    {
        ObjectTest::SetUp();
        MetadataNative::MetadataFields::Create();
    }
    void TearDown() override
    {
        MetadataNative::MetadataFields::Destroy();
        ObjectTest::TearDown();
    }
};

TEST_F(LevelSignsTest, AMissingSignEndsTheLevelAndTheLogNamesIt)
{
    WriteSprites("images/gui/demolition_button",
                 {{"demolition_icon_on", 1}, {"demolition_icon_off", 1}});
    EXPECT_THROW(New<Game::Level>(1), ProgramError);
    const std::string log = Log();
    EXPECT_NE(log.find("\"data\\images\\gui\\no\""), std::string::npos) << log;

    WriteSprites("images/gui", {{"no", 1}});
    EXPECT_NO_THROW(New<Game::Level>(1));
}

} // namespace
