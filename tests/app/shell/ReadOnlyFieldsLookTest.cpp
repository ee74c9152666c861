// The main window's read-only fields as the user sees them: drawn as fields that cannot be typed into.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/Program.h"
#include "app/shell/Unit1.h"
#include "app/storyline/StorylineModel.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Color.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::CurrentDirScope;
using testsupport::TempDir;

// The total time span of the storyline page is set by the program alone (the form makes
// its fields read-only): after New they show their years on the button face, where the
// name field, which the user types into, stays in the window colour. Once both looked
// alike, and a modeller searched the start year field for why a save was refused.
TEST(ReadOnlyFieldsLook, TheTotalSpanFieldsShowThatTheyCannotBeTypedInto)
{
    TempDir dir;
    CurrentDirScope inDir(dir.Path());
    {
        ui::TApplication application;
        application.SetBackend(std::make_unique<ui::THeadlessBackend>());
        app::TForm1* form = app::CreateWorkbenchForms(application).MainForm;
        form->Show();
        form->PageControl1->SetActivePage(form->TabSheet10);
        application.ProcessMessages();
        ui::THeadlessBackend::Click(form->NewSLBut, 5, 5);
        application.ProcessMessages();
        ASSERT_TRUE(form->ttsbEdit->ReadOnly());
        ASSERT_FALSE(form->ttsbEdit->Text().empty());
        for (ui::TEdit* field : {form->ttsbEdit, form->ttseEdit, form->slnEdit}) {
            SCOPED_TRACE(field->Name());
            const gfx::TColor expected = field->ReadOnly() ? gfx::clBtnFace : gfx::clWindow;
            const int x = field->ClientWidth() - 4, y = field->ClientHeight() - 3;
            EXPECT_EQ(ui::THeadlessBackend::Pixel(field, x, y), gfx::ColorToRGB(expected));
        }
        EXPECT_FALSE(form->slnEdit->ReadOnly());
    }
    app::StorylineEditor = app::TStorylineEditor{};
}

}  // namespace
