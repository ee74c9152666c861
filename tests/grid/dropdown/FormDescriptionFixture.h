// The set-up shared by the tests that read drop-downs from form descriptions: the standard and
// drop-down classes registered, an application on the headless backend and an empty form, and
// a reader that gives the message of the error a bad description raises.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "grid/dropdown/ExtDropDownEdit.h"
#include "grid/dropdown/ExtDropDownRegistration.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrlsRegistration.h"

namespace dropdowntest {

class FormDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::RegisterStandardControls();
        grid::RegisterDropDownClasses();
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        Form = new ui::TForm(App.get());
    }
    void TearDown() override { App.reset(); }

    // Reads a description into a form of its own and gives the message of the read error it
    // raises. A description read without error fails the test, naming it, and gives "".
    std::string ReadErrorMessage(const std::string& text, const std::string& fileName)
    {
        auto* form = new ui::TForm(App.get());
        std::string message;
        try {
            ui::ReadComponentResText(text, fileName, form);
            ADD_FAILURE() << "no error for " << text;
        } catch (const rtl::EReadError& e) {
            message = e.Message();
        }
        delete form;
        return message;
    }

    std::unique_ptr<ui::TApplication> App;
    ui::TForm* Form = nullptr;
};

// The description of a drop-down of crops in columns, read alike by both list drop-downs.
class CropsDescriptionTest : public FormDescriptionTest {
protected:
    // Reads a form holding one drop-down "Crops" of the class: its settings lines, the columns
    // Code (40 wide) and Crop (120 wide, right-aligned, with cropColumnLines), the items
    // MZ Maize (with firstItemLines) and WW Winter wheat (image 2), and item 1 chosen.
    template <class TDrop>
    TDrop* ReadCrops(const std::string& className, const std::string& settings,
                     const std::string& cropColumnLines = "", const std::string& firstItemLines = "")
    {
        ui::ReadComponentResText("object Form1: TForm\n"
                                 "  Left = 100\n  Top = 100\n  Width = 400\n  Height = 300\n"
                                 "  object Crops: " + className + "\n"
                                 "    Left = 10\n    Top = 10\n" + settings +
                                 "    Columns = <\n"
                                 "      item\n        Header = 'Code'\n        Width = 40\n      end\n"
                                 "      item\n        Header = 'Crop'\n        Width = 120\n"
                                 "        Alignment = taRightJustify\n" + cropColumnLines + "      end>\n"
                                 "    Items = <\n"
                                 "      item\n        Text.Strings = (\n          'MZ'\n          'Maize')\n" +
                                     firstItemLines + "      end\n"
                                 "      item\n        Text.Strings = (\n          'WW'\n          'Winter wheat')\n"
                                 "        ImageIndex = 2\n      end>\n"
                                 "    ItemIndex = 1\n"
                                 "  end\n"
                                 "end\n",
                                 "crops.dfm", Form);
        return dynamic_cast<TDrop*>(Form->FindComponent("Crops"));
    }
    // What every such description gives: the columns and items as described, the chosen
    // item's lookup-column text in the edit, and the lookup list built by the loading.
    template <class TDrop>
    static void ExpectCropsRead(const TDrop& crops)
    {
        ASSERT_EQ(crops.Columns().Count(), 2);
        EXPECT_EQ(crops.Columns().Items(1)->Alignment(), ui::taRightJustify);
        ASSERT_EQ(crops.Items().Count(), 2);
        EXPECT_EQ(crops.Items().Items(1)->ImageIndex(), 2);
        EXPECT_EQ(crops.Text(), "Winter wheat") << "the item's lookup-column text";
        EXPECT_EQ(crops.LookupItems().Count(), 2) << "loading builds the lookup list";
    }
    // Shows the form and opens the drop-down on it.
    void OpenOnTheForm(grid::TExtCustomDropDown& drop)
    {
        Form->Show();
        App->ActivateForm(Form);
        drop.ShowDropDown();
    }
};

}  // namespace dropdowntest
