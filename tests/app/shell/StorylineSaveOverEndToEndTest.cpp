// End-to-end runs of Save over a file that holds another storyline: the question, and its default answer keeping the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using e2e::Drive;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;

// A modeller copies regions.stl to variant.stl to make a variant, opens the copy (its
// name field says "regions", from the file's first line), edits a cell and saves. The
// name decides the file, so Save would write over regions.stl: it asks, and the answer
// a run without a display takes, the default "No", writes nothing: both files stay byte
// for byte, and the panel and the status line say that nothing was saved.
TEST(StorylineSaveOverEndToEnd, SavingAnOpenedCopyOverTheOriginalAsksAndTheDefaultNoKeepsBothFiles)
{
    TempDir dir;
    const fs::path stories = dir.Path() / "input" / "storyline";
    e2e::CopyFixture("storyline/two_domains.stl", stories / "regions.stl");
    e2e::CopyFixture("storyline/two_domains.stl", stories / "variant.stl");
    const std::string original = ReadFileBytes(stories / "regions.stl");
    TDriveResult r = Drive(dir.Path(), {"dialog", "variant.stl", "click", "OpenSLBut", "get", "slnEdit.Text", "set",
                                        "thinningTB.Cells[1,1]=21", "click", "SaveSLBut", "get", "SB.Panels[0].Text",
                                        "get", "MSGpLabel.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Out, (std::vector<std::string>{
                         "regions", "FAILED: Nothing was saved: \"input/storyline/regions.stl\" was kept as it was.",
                         "Nothing was saved: \"input/storyline/regions.stl\" was kept as it was."}));
    EXPECT_EQ(ReadFileBytes(stories / "regions.stl"), original);
    EXPECT_EQ(ReadFileBytes(stories / "variant.stl"), original);
    EXPECT_EQ(e2e::FileCount(stories), 2u);
}

}  // namespace
