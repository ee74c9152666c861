// The windows' descriptions compiled into the program are the descriptions under resources/forms, parsed.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/FormDescriptions.h"
#include "platform/ui/FormParser.h"
#include "platform/ui/FormTreeCodec.h"
#include "tests/support/TempDir.h"

namespace {

TEST(FormDescriptionsTest, CompiledTreesAreTheParsedDescriptionFiles)
{
    // Each case pairs a description file under resources/forms with the tree bytes compiled into
    // the program for it, read from the embedded array and its size.
    struct TCase {
        const char* File;
        std::string_view Compiled;
    };
    const TCase cases[] = {
        {"Unit1.dfm", app::FormTreeBytes(app::embedded::Unit1FormTree, app::embedded::Unit1FormTreeSize)},
        {"Unit3.dfm", app::FormTreeBytes(app::embedded::Unit3FormTree, app::embedded::Unit3FormTreeSize)},
    };
    for (const TCase& c : cases) {
        const std::string text =
            testsupport::ReadFileBytes(testsupport::TestDataDir() / ".." / ".." / "resources" / "forms" / c.File);
        // The file's text is parsed, then encoded by the same codec, and must equal the compiled
        // bytes exactly; the file name also labels a failing case.
        EXPECT_EQ(ui::EncodeFormTree(ui::ParseFormText(text, c.File)), c.Compiled) << c.File;
    }
}

}  // namespace
