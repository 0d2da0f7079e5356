// Splines: the open and closed curves through their points, the straight
// two-point form, positions by distance, the spline files in both forms, and
// level splines kept in step with their records.
#include "../../objects/ObjectTest.h"

#include "framework/core/New.h"
#include "framework/data/XmlTestDocument.h"
#include "metadata/wrappers/LevelMap.h"
#include "units/navigation/Spline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using xmlbintest::TestDocument;

HandleOf<Game::Spline> Through(std::initializer_list<IntPoint> points, bool closed = false,
                               int32_t granularity = 24)
{
    HandleOf<Game::Spline> spline = New<Game::Spline>();
    // Both are set before Rebuild, which works out the samples and the length from them and the
    // points.
    spline->closed = closed ? 1 : 0;
    spline->granularity = granularity;
    for (IntPoint point : points) {
        spline->AddPoint(point);
    }
    spline->Rebuild();
    return spline;
}

void ExpectAt(const Game::Spline& spline, float distance, FloatPoint expected)
{
    const FloatPoint at = spline.GetPointAt(distance);
    EXPECT_NEAR(at.x, expected.x, 0.01f) << "at " << distance;
    EXPECT_NEAR(at.y, expected.y, 0.01f) << "at " << distance;
}

// A spline file of that many points at the highest granularity.
std::string LongCurve(int32_t points)
{
    std::string xml = R"(<s><naturalcubicspline granularity="1024"/>)";
    // The remainders keep the coordinates within 0 to 999 and 0 to 699, however many points are
    // asked for.
    for (int32_t i = 0; i < points; ++i) {
        xml += "<point x=\"" + std::to_string(i * 7 % 1000) + "\" y=\"" +
               std::to_string(i * 13 % 700) + "\"/>";
    }
    return xml + "</s>";
}

class SplineTest : public objecttest::ObjectTest {};

TEST_F(SplineTest, AnOpenCurveIsTheNaturalCubicThroughItsPoints)
{
    const HandleOf<Game::Spline> line = Through({{0, 0}, {100, 0}, {200, 0}});
    EXPECT_EQ(line->SegmentCount(), 2);
    // 24 samples for each of the two segments and one for the end: 2 * 24 + 1.
    EXPECT_EQ(line->samples.Count(), 49);
    EXPECT_NEAR(line->length, 200.0f, 0.01f);
    EXPECT_FLOAT_EQ(line->LengthToPoint(0), 0.0f);
    EXPECT_FLOAT_EQ(line->LengthToPoint(2), line->length);
    EXPECT_FLOAT_EQ(line->LengthToPoint(7), line->length) << "clamped";

    // y through 0, 100, 0 with no bend at the ends: 150 t - 50 t^3 on the
    // first segment, 68.75 half-way.
    const HandleOf<Game::Spline> arch = Through({{0, 0}, {100, 100}, {200, 0}});
    // Sample 12 of 24 is t = 0.5, where y is 75 - 6.25 = 68.75.
    EXPECT_FLOAT_EQ(arch->samples.At(12).x, 50.0f);
    EXPECT_FLOAT_EQ(arch->samples.At(12).y, 68.75f);
}

TEST_F(SplineTest, AClosedCurveReturnsToItsFirstPoint)
{
    const HandleOf<Game::Spline> loop = Through({{0, 0}, {100, 100}, {200, 0}}, true);
    EXPECT_EQ(loop->SegmentCount(), 3);
    // Three segments make 73 samples, the last of which falls on the first point again. Sample 60
    // is 2 * 24 + 12, half-way along the closing segment.
    const FloatPoint end = loop->samples.At(loop->samples.Count() - 1);
    EXPECT_FLOAT_EQ(end.x, 0.0f);
    EXPECT_FLOAT_EQ(end.y, 0.0f);
    // The periodic slopes of y through 0, 100, 0 are 100, 0, -100: the
    // closing segment is -100 t + 100 t^2, -25 half-way.
    EXPECT_FLOAT_EQ(loop->samples.At(60).y, -25.0f);
}

TEST_F(SplineTest, FewPointsMakeALineOrAPoint)
{
    const HandleOf<Game::Spline> two = Through({{0, 0}, {30, 40}});
    // Two points stay a plain line without segments or samples, so positions come from the points
    // themselves: 25 of 50 is half the way, (15, 20).
    EXPECT_EQ(two->SegmentCount(), 0);
    EXPECT_EQ(two->samples.Count(), 0);
    EXPECT_FLOAT_EQ(two->length, 50.0f);
    ExpectAt(*two, 25.0f, {15.0f, 20.0f});

    const HandleOf<Game::Spline> one = Through({{7, 9}});
    EXPECT_FLOAT_EQ(one->length, 0.0f);
    for (float distance : {-1.0f, 0.0f, 3.0f}) {
        ExpectAt(*one, distance, {7.0f, 9.0f});
    }
    // Two equal points leave a length of 0, from which no share of the way can be worked out.
    const HandleOf<Game::Spline> same = Through({{7, 9}, {7, 9}});
    ExpectAt(*same, 0.0f, {7.0f, 9.0f}); // no length: the first point
}

TEST_F(SplineTest, DistancesOutsideTheCurveGiveItsEnds)
{
    const HandleOf<Game::Spline> arch = Through({{0, 0}, {100, 100}, {200, 0}});
    ExpectAt(*arch, -5.0f, {0.0f, 0.0f});
    ExpectAt(*arch, arch->length + 5.0f, {200.0f, 0.0f});
    ExpectAt(*arch, arch->length, {200.0f, 0.0f});
    // LengthToPoint gives the distance at which GetPointAt returns that same point, so the two can
    // be used together.
    ExpectAt(*arch, arch->LengthToPoint(1), {100.0f, 100.0f});
}

TEST_F(SplineTest, GranularityOneSamplesThePointsThemselves)
{
    const HandleOf<Game::Spline> coarse = Through({{0, 0}, {100, 100}, {200, 0}}, false, 1);
    ASSERT_EQ(coarse->samples.Count(), 3);
    EXPECT_FLOAT_EQ(coarse->samples.At(1).x, 100.0f);
    EXPECT_FLOAT_EQ(coarse->samples.At(1).y, 100.0f);
    // With no samples between the points, the length is that of the two chords, 100 times the root
    // of 2 each, and not that of the arch.
    EXPECT_NEAR(coarse->length, 2.0f * 141.42136f, 0.01f);
}

TEST_F(SplineTest, SplineFilesReadInBothForms)
{
    TestDocument file;
    // The x on this other element must not be taken for a point's.
    file.Start("splines").Start("other", {xmlbintest::Int("x", 9)}).End();
    file.Start("naturalcubicspline",
               {xmlbintest::Int("granularity", 4), xmlbintest::Bool("isclosed", true)});
    file.Start("point", {xmlbintest::Int("x", 10), xmlbintest::Text("y", u"20")}).End();
    file.Start("group").Start("point", {xmlbintest::Int("x", 30)}).End().End();
    file.Start("point", {xmlbintest::Int("x", 50), xmlbintest::Int("y", -5)}).End();
    file.End().End();
    WriteWork("data/splines/text.xml", file.Xml());
    WriteWork("data/splines/binary.xml", file.Binary());
    for (const char* path : {"data\\splines\\text.xml", "data\\splines\\binary.xml"}) {
        const HandleOf<Game::Spline> spline = New<Game::Spline>(String(path));
        EXPECT_EQ(spline->granularity, 4) << path;
        EXPECT_EQ(spline->closed, 1) << path;
        EXPECT_EQ(std::vector<IntPoint>(spline->points.begin(), spline->points.end()),
                  (std::vector<IntPoint>{{10, 20}, {30, 0}, {50, -5}}))
            << "at any depth, a missing y as 0: " << path;
        // Closed, so three points have three segments: 3 * 4 + 1.
        EXPECT_EQ(spline->samples.Count(), 13) << path;
    }
    // A missing file gives a spline without points and does not throw.
    EXPECT_EQ(New<Game::Spline>(String("data\\splines\\none.xml"))->points.Count(), 0);
}

TEST_F(SplineTest, AFileWhoseValuesDoNotConvertIsLoggedAndGivesNoPoints)
{
    // The first two files open with a valid point that is still not kept, so a file is taken whole
    // or not at all. The last is well formed, but its 4199 segments of 1024 samples come to
    // 4,299,777 samples, too many to accept.
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"float", R"(<s><point x="1" y="2"/><point x="3.5" y="2"/></s>)"},
        {"word", R"(<s><point x="1" y="2"/><point x="three" y="2"/></s>)"},
        {"flag", R"(<s><naturalcubicspline isclosed="maybe"/><point x="1"/></s>)"},
        {"granularity", R"(<s><naturalcubicspline granularity="0"/><point x="1"/></s>)"},
        {"samples", LongCurve(4200)},
    };
    for (const auto& c : cases) {
        WriteWork(std::string("data/") + c.name + ".xml", c.xml);
        const HandleOf<Game::Spline> spline =
            New<Game::Spline>(String("data\\") + String(c.name) + String(".xml"));
        EXPECT_EQ(spline->points.Count(), 0) << c.name;
        // The default again, even for the file that asks for 1024.
        EXPECT_EQ(spline->granularity, 24) << c.name;
        EXPECT_NE(Log().find(std::string("data\\") + c.name + ".xml\" cannot be read"),
                  std::string::npos)
            << c.name;
    }
}

// Each growth of the samples once moved all before it: 400 points took two
// minutes.
TEST_F(SplineTest, ALongCurveLoadsInTimeLinearInItsSamples)
{
    WriteWork("data/long.xml", LongCurve(400));
    // The span covers reading the file as well as building the curve, on a clock that does not
    // jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    const HandleOf<Game::Spline> spline = New<Game::Spline>(String("data\\long.xml"));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(2));
    ASSERT_EQ(spline->samples.Count(), 399 * 1024 + 1);
    ASSERT_EQ(spline->segmentLengths.Count(), 399);
    // Adding up 399 floats gathers rounding error, so the bound below is relative to the length.
    float sum = 0.0f;
    for (const float segment : spline->segmentLengths) {
        sum += segment;
    }
    EXPECT_NEAR(sum, spline->length, spline->length * 1e-4f);
    // Beyond the end lies the last point: 2793 % 1000 = 793 and 5187 % 700 = 287.
    ExpectAt(*spline, spline->length + 1.0f, {float(399 * 7 % 1000), float(399 * 13 % 700)});
}

TEST_F(SplineTest, ALevelSplineFollowsItsRecordOnlyWhenARevisionMoves)
{
    MetadataNative::LevelMap record;
    auto path = std::make_unique<MetadataNative::Spline>();
    for (IntPoint p : {IntPoint{0, 0}, IntPoint{100, 0}, IntPoint{200, 0}}) {
        path->Points.Append(std::make_unique<MetadataNative::MetaSimpleListItem<IntPoint>>(p));
    }
    // The list takes over the spline, so path is empty from here on and the record is reached
    // through the returned reference.
    MetadataNative::Spline& native = record.Splines.Append(std::move(path));
    // The wrapper reads the record through this pointer, so the changes made below reach it and
    // the record must outlive its use.
    const HandleOf<Game::Metadata::LevelMap> map = New<Game::Metadata::LevelMap>(&record);
    const HandleOf<Game::Spline> spline = map->GetSpline(0);
    spline->enabled = 0;
    // A value changed in place moves no revision, so the spline keeps its old samples and its
    // length of 200.
    native.Points.At(2)->value = {300, 0};
    EXPECT_EQ(map->GetSpline(0), spline);
    EXPECT_NEAR(spline->length, 200.0f, 0.01f) << "not rebuilt";

    native.Points.Revision = -1; // the larger unsigned revision
    // The spline is refreshed in place, so the handle taken earlier sees the new length of 300.
    map->GetSpline(0);
    EXPECT_NEAR(spline->length, 300.0f, 0.01f);
    EXPECT_EQ(spline->enabled, 0) << "kept over a new copy of the record";

    // A moved revision of the list itself replaces the spline objects: a handle taken before still
    // holds the old one, and the enabled flag cleared on it does not carry over.
    ++record.Splines.Revision;
    EXPECT_NE(map->GetSpline(0), spline) << "the list is made anew";
    EXPECT_EQ(map->GetSpline(0)->enabled, 1);
    EXPECT_THROW(map->GetSpline(1), ProgramError);
}

} // namespace
