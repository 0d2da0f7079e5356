#include "fuzz/support/FuzzTarget.h"

#include "framework/core/String.h"
#include "units/navigation/Spline.h"

// A spline file (XML text or XmlBin), read as the game reads its start-up
// splines, then sampled along its whole length and a little past both ends.
KELVORS_FUZZ_TARGET(spline)
{
    fuzz::EnterWorkspace();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile("data/splines/test.xml", bytes);
    Game::Spline spline(String("data\\splines\\test.xml"));
    for (int32_t k = -1; k <= spline.SegmentCount() + 1; ++k) {
        spline.LengthToPoint(k);
    }
    for (float share = -0.25f; share <= 1.25f; share += 0.125f) {
        spline.GetPointAt(share * spline.length);
    }
}
