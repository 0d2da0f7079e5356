#pragma once

#include "descriptors/EditorsManager.h"
#include "engine/EngineFolderTest.h"
#include "tests/framework/data/XmlTestDocument.h"

#include <memory>
#include <string>

namespace descriptortest {

using namespace xmlbintest;

enum class Form { Text, Binary };

inline std::string FormName(const testing::TestParamInfo<Form>& info)
{
    return info.param == Form::Text ? "Text" : "Binary";
}

// The engine in a fresh working folder and a fresh registry as the game's one.
class DescriptorTest : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        StartEngine();
        registry = std::make_unique<Game::EditorsManager>();
        Game::gEditorsManager = registry.get();
    }
    void TearDown() override
    {
        Game::gEditorsManager = nullptr;
        registry.reset();
        EngineFolderTest::TearDown();
    }

    // Writes the document under the working folder in the form asked for.
    void Put(const std::string& relative, const TestDocument& document, Form form)
    {
        WriteWork(relative, form == Form::Text ? document.Xml() : document.Binary());
    }
    // Writes the document and loads it under the engine name.
    int32_t Load(const std::string& name, const TestDocument& document, Form form)
    {
        std::string relative = name;
        for (char& c : relative) {
            c = c == '\\' ? '/' : char(std::tolower(static_cast<unsigned char>(c)));
        }
        Put(relative, document, form);
        return registry->LoadEditorsFile(String(name.c_str()));
    }

    Game::Editor* Find(const char* name) const { return registry->Find(String(name)); }
    template <class T> T* FindAs(const char* name) const { return dynamic_cast<T*>(Find(name)); }

    std::unique_ptr<Game::EditorsManager> registry;
};

// One test per form of the descriptor files.
class DescriptorFormTest : public DescriptorTest, public testing::WithParamInterface<Form> {
protected:
    int32_t Load(const std::string& name, const TestDocument& document)
    {
        return DescriptorTest::Load(name, document, GetParam());
    }
};

// An `editor` element with a name and a type.
inline Attribute Name(const std::u16string& name)
{
    return Text("name", name);
}
inline Attribute Type(int32_t type)
{
    return Int("type", type);
}

} // namespace descriptortest
