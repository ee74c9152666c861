// The set-up shared by the tests that open drop-downs as real windows under a display: an
// application on the SDL backend with an empty form, pumping its messages as time passes, a
// drop-down opened as the user opens it, and windows saved as PNG screenshots.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtDropDownEdit.h"
#include "platform/backend/SdlBackend.h"
#include "platform/ui/Forms.h"
#include "tests/support/SdlScreenshots.h"
#include "tests/support/TempDir.h"

namespace dropdowntest {

class DropDownScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; run under xvfb-run";
        auto backend = std::make_unique<ui::TSdlBackend>();
        Sdl = backend.get();
        App.SetBackend(std::move(backend));
        Form = new ui::TForm(&App);
    }

    // Handles the application's messages for the given time, or until done() holds.
    void PumpUntil(int ms, const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end && !done()) {
            App.ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    void Pump(int ms)
    {
        PumpUntil(ms, [] { return false; });
    }

    // Shows the form and lets its window come up active before the user acts on it.
    void ShowForm()
    {
        Form->Show();
        App.ActivateForm(Form);
        Pump(300);
    }

    // Opens the drop-down and waits for its pop-up's window to come up and be painted.
    grid::TDropDownForm* OpenDropDown(grid::TExtCustomDropDown* drop)
    {
        drop->ShowDropDown();
        grid::TDropDownForm* popup = drop->DropDownForm();
        PumpUntil(2000, [&] { return Sdl->SdlWindow(popup) != nullptr; });
        Pump(200);
        return popup;
    }

    // Fills a drop-down that lists items in columns with three crop columns, the last one
    // right-aligned, and five crops, and selects the second crop.
    template <class TDrop>
    static void FillCrops(TDrop* drop)
    {
        const char* headers[] = {"Crop", "Code", "Yield"};
        const int widths[] = {120, 60, 80};
        for (int c = 0; c < 3; ++c) {
            auto& col = *drop->Columns().Add();
            col.SetHeader(headers[c]);
            col.SetWidth(widths[c]);
        }
        drop->Columns().Items(2)->SetAlignment(ui::taRightJustify);
        const char* rows[][3] = {{"Maize", "MZ", "7.5"}, {"Winter wheat", "WW", "5.9"}, {"Barley", "BA", "5.1"},
                                 {"Sunflower", "SF", "2.8"}, {"Rapeseed", "RS", "3.2"}};
        for (const auto& row : rows) {
            auto& item = *drop->Items().Add();
            for (const char* text : row) item.Text().Add(text);
        }
        drop->EndUpdate();
        drop->SetItemIndex(1);
    }

    // A drop-down of the crops on the form, its pop-up's header bar captioned "Crops".
    template <class TDrop>
    TDrop* NewCropsDropDown()
    {
        Form->SetBounds(40, 40, 340, 120);
        auto* drop = new TDrop(Form);
        drop->SetParent(Form);
        drop->SetBounds(10, 10, 180, 21);
        drop->DropDownHeader().SetCaption("<b>Crops</b>");
        FillCrops(drop);
        return drop;
    }

    // Shows the form and opens the crops drop-down as the user does: the surface of its
    // pop-up's real window, as wide as the crops' columns and the frame; nullptr when the
    // drop-down did not open or its window did not come up.
    SDL_Surface* OpenCrops(grid::TExtCustomDropDown* drop, grid::TDropDownForm*& popup)
    {
        ShowForm();
        popup = OpenDropDown(drop);
        if (!drop->DroppedDown()) {
            ADD_FAILURE() << "the drop-down did not open";
            return nullptr;
        }
        SDL_Window* window = Sdl->SdlWindow(popup);
        SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
        if (surface != nullptr) {
            EXPECT_EQ(surface->w, 262) << "the columns' width and the frame";
        }
        return surface;
    }

    // What the pop-up's window shows in the second column of two rows of the table in it,
    // 10 pixels left of each cell's right edge and 6 below its top.
    template <class TTable>
    static std::pair<gfx::TColor, gfx::TColor> TableRowColours(SDL_Surface* surface, grid::TDropDownForm* popup,
                                                               TTable& table, int row, int otherRow)
    {
        const rtl::TPoint origin = table.ClientOrigin();
        const rtl::TPoint popupOrigin = popup->ClientOrigin();
        const int dx = origin.X - popupOrigin.X, dy = origin.Y - popupOrigin.Y;
        const rtl::TRect a = table.CellRect(1, row);
        const rtl::TRect b = table.CellRect(1, otherRow);
        SDL_LockSurface(surface);
        const gfx::TColor first = testsupport::SurfacePixel(surface, dx + a.Right - 10, dy + a.Top + 6);
        const gfx::TColor second = testsupport::SurfacePixel(surface, dx + b.Right - 10, dy + b.Top + 6);
        SDL_UnlockSurface(surface);
        return {first, second};
    }

    // Writes what an SDL surface shows as a PNG in the build's screenshots folder.
    static void SaveScreenshot(SDL_Surface* surface, const char* name)
    {
        const std::filesystem::path file = testsupport::BuildDir() / "screenshots" / name;
        std::filesystem::remove(file);
        testsupport::SaveSurfacePng(surface, file);
        EXPECT_GT(std::filesystem::file_size(file), 500u);
    }

    ui::TApplication App;
    ui::TSdlBackend* Sdl = nullptr;
    ui::TForm* Form = nullptr;
};

}  // namespace dropdowntest
