#include "fuzz/support/FuzzTarget.h"
#include "fuzz/targets/XmlWalk.h"

#include "framework/data/XMLParser.h"

// XML text: the parser on its own, then the XmlBin reader over it.
KELVORS_FUZZ_TARGET(xml)
{
    fuzz::EnterWorkspace();
    fuzz::WriteFile("fuzz.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    XMLParser parser;
    if (parser.Open(String("fuzz.xml"), false)) {
        XmlBinTextNode node;
        while (parser.Parse(node)) {
        }
    }
    XmlBinReader reader;
    reader.Load(String("fuzz.xml"), false);
    WalkXmlBin(reader);
}
