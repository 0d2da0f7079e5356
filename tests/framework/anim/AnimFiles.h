#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFolderTest.h"
#include "framework/anim/N_Animation.h"
#include "tools/anim/AnimWriter.h"

namespace animtest {

namespace aw = animwriter;

// A key of `value` at `time` with the interpolation mode into it.
inline aw::Key K(float time, float value, int32_t mode = 0)
{
    aw::Key key;
    key.time = time;
    key.value = value;
    key.mode = mode;
    return key;
}

// Animation files written into a fresh working folder and read back.
class AnimFileTest : public EngineFolderTest {
protected:
    std::string Save(const std::string& name, const aw::Node& root)
    {
        const auto bytes = aw::WriteAnm2(root);
        WriteWork(name, std::string(bytes.begin(), bytes.end()));
        return name;
    }

    std::string SaveBytes(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        WriteWork(name, std::string(bytes.begin(), bytes.end()));
        return name;
    }

    std::unique_ptr<N_Animation> Load(const std::string& name, bool expectOk = true)
    {
        auto root = std::make_unique<N_Animation>(1);
        EXPECT_EQ(root->Load(name, ""), expectOk) << name;
        return root;
    }

    std::unique_ptr<N_Animation> LoadNode(const aw::Node& node)
    {
        return Load(Save("node.anm2", node));
    }
};

} // namespace animtest
