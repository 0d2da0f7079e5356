/*
 * Reads a small metadata document to its end and checks which element names the reader then holds
 * ids for.
 */
#include "metadata/MetadataReader.h"
#include "metadata/MetadataNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using MetadataNative::MetadataReader;

class MetadataReaderTest : public testsupport::TempDirTest {};

TEST_F(MetadataReaderTest, LearnsTheIdsOfTheNamesTheDocumentAnnounces)
{
    // The table of names is filled here, before the next lines read it.
    MetadataNative::InitElementNames();
    EXPECT_EQ(MetadataNative::ElementNames[MetadataReader::SimpleField], String("simplefield"));
    EXPECT_EQ(MetadataNative::ElementNames[MetadataReader::List], String("list"));

    const auto path = temp / "metadata.xml";
    std::ofstream(path) << "<Metadata><Field><Name/><SimpleList/></Field></Metadata>";
    MetadataReader reader;
    reader.Load(String(path.string().c_str()), false);
    // The ids are checked only once Read returns false, with the whole document passed.
    while (reader.Read()) {
    }
    EXPECT_GE(reader.nameIds[MetadataReader::Field], 0);
    EXPECT_GE(reader.nameIds[MetadataReader::Name], 0);
    EXPECT_GE(reader.nameIds[MetadataReader::SimpleList], 0);
    // Value and List do not occur in the document, so their ids stay -1.
    EXPECT_EQ(reader.nameIds[MetadataReader::Value], -1);
    EXPECT_EQ(reader.nameIds[MetadataReader::List], -1);
}

} // namespace
