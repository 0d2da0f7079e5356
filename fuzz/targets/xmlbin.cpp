#include "fuzz/support/FuzzTarget.h"
#include "fuzz/targets/XmlWalk.h"

// The binary XmlBin form: the input follows the magic.
KELVORS_FUZZ_TARGET(xmlbin)
{
    fuzz::EnterWorkspace();
    fuzz::WriteFile("fuzz.bin", "BIN" + std::string(reinterpret_cast<const char*>(data), size));
    XmlBinReader reader;
    reader.Load(String("fuzz.bin"), false);
    WalkXmlBin(reader);
}
