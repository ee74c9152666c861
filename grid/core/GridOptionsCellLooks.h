// Settings of the looks of particular string grid cells: group header and summary rows, modified marks, progress bars, automatic number colours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "grid/core/GridOptions.h"
#include "platform/gfx/Color.h"
#include "platform/rtl/Object.h"

namespace grid {

// Colours of group header and summary rows. No change notification.
// Assign skips Summary and the two line colours and widths.
class TGrouping : public rtl::TPersistent {
public:
    TGrouping() = default;
    std::string ClassName() const override { return "TGrouping"; }
    void Assign(const rtl::TPersistent* Source) override;

    GRID_PLAIN_PROPERTY(bool, MergeHeader, false)
    GRID_PLAIN_PROPERTY(bool, MergeSummary, false)
    GRID_PLAIN_PROPERTY(bool, Summary, false)
    GRID_PLAIN_PROPERTY(gfx::TColor, HeaderColor, gfx::clNone)
    GRID_PLAIN_PROPERTY(gfx::TColor, HeaderColorTo, gfx::clNone)
    GRID_PLAIN_PROPERTY(gfx::TColor, HeaderTextColor, gfx::clNone)
    GRID_PLAIN_PROPERTY(bool, HeaderUnderline, false)
    GRID_PLAIN_PROPERTY(gfx::TColor, HeaderLineColor, gfx::clBlue)
    GRID_PLAIN_PROPERTY(int, HeaderLineWidth, 2)
    GRID_PLAIN_PROPERTY(gfx::TColor, SummaryColor, gfx::clNone)
    GRID_PLAIN_PROPERTY(gfx::TColor, SummaryColorTo, gfx::clNone)
    GRID_PLAIN_PROPERTY(gfx::TColor, SummaryTextColor, gfx::clNone)
    GRID_PLAIN_PROPERTY(bool, SummaryLine, false)
    GRID_PLAIN_PROPERTY(gfx::TColor, SummaryLineColor, gfx::clBlue)
    GRID_PLAIN_PROPERTY(int, SummaryLineWidth, 2)
    GRID_PLAIN_PROPERTY(bool, ShowGroupCount, false)
    GRID_PLAIN_PROPERTY(std::string, GroupCountFormat, "")
    GRID_PLAIN_PROPERTY(bool, AutoSelectGroup, false)
    GRID_PLAIN_PROPERTY(bool, AutoCheckGroup, false)
};

// Marking of modified cells. Setting Color always fires OnChange.
class TShowModified : public rtl::TPersistent {
public:
    TShowModified() = default;
    std::string ClassName() const override { return "TShowModified"; }
    void Assign(const rtl::TPersistent* Source) override;

    gfx::TColor Color() const { return FColor; }
    void SetColor(gfx::TColor v);
    TNotifyEvent OnChange;

    GRID_PLAIN_PROPERTY(bool, Enabled, false)

private:
    gfx::TColor FColor = gfx::clYellow;
};

// One byte; psXP is the value that TGridProgressAppearance::Style starts with.
enum TProgressStyle : std::uint8_t { psXP, psClassic };

// Look of progress-bar cells. Setters fire OnChange on a change; Assign copies every value
// and then fires OnChange.
class TGridProgressAppearance : public rtl::TPersistent {
public:
    TGridProgressAppearance() = default;
    std::string ClassName() const override { return "TGridProgressAppearance"; }
    void Assign(const rtl::TPersistent* Source) override;
    TNotifyEvent OnChange;

// Each use expands to a public getter, a public setter that goes through Store, and a private
// field named with an F prefix that holds Init. Because each expansion ends in private, anything
// declared after a use is private until the next access label. The #undef below keeps the macro
// out of later classes.
#define GRID_CHANGE_PROPERTY(Type, Name, Init)          \
public:                                                 \
    Type Name() const { return F##Name; }               \
    void Set##Name(Type value) { Store(F##Name, value); } \
                                                        \
private:                                                \
    Type F##Name = Init;

    // Store checks only for equality, so int values such as Level1Perc, Level2Perc and Steps are
    // kept exactly as given, with no range applied.
    GRID_CHANGE_PROPERTY(gfx::TColor, CompleteColor, gfx::clRed)
    GRID_CHANGE_PROPERTY(gfx::TColor, CompleteFontColor, gfx::clBlue)
    GRID_CHANGE_PROPERTY(gfx::TColor, UnCompleteColor, gfx::clNone)
    GRID_CHANGE_PROPERTY(gfx::TColor, UnCompleteFontColor, gfx::clWindowText)
    GRID_CHANGE_PROPERTY(gfx::TColor, Level0Color, gfx::clLime)
    GRID_CHANGE_PROPERTY(gfx::TColor, Level0ColorTo, gfx::RGB(225, 255, 225))
    GRID_CHANGE_PROPERTY(gfx::TColor, Level1Color, gfx::clYellow)
    GRID_CHANGE_PROPERTY(gfx::TColor, Level1ColorTo, gfx::RGB(255, 255, 202))
    GRID_CHANGE_PROPERTY(gfx::TColor, Level2Color, gfx::RGB(255, 169, 83))
    GRID_CHANGE_PROPERTY(gfx::TColor, Level2ColorTo, gfx::RGB(255, 211, 168))
    GRID_CHANGE_PROPERTY(gfx::TColor, Level3Color, gfx::clRed)
    GRID_CHANGE_PROPERTY(gfx::TColor, Level3ColorTo, gfx::RGB(255, 202, 202))
    GRID_CHANGE_PROPERTY(int, Level1Perc, 70)
    GRID_CHANGE_PROPERTY(int, Level2Perc, 90)
    GRID_CHANGE_PROPERTY(gfx::TColor, BorderColor, gfx::clBlack)
    GRID_CHANGE_PROPERTY(bool, ShowBorder, false)
    GRID_CHANGE_PROPERTY(bool, Stacked, false)
    GRID_CHANGE_PROPERTY(bool, ShowPercentage, true)
    GRID_CHANGE_PROPERTY(bool, CompletionSmooth, true)
    GRID_CHANGE_PROPERTY(bool, ShowGradient, true)
    GRID_CHANGE_PROPERTY(int, Steps, 11)
    GRID_CHANGE_PROPERTY(TProgressStyle, Style, psXP)
#undef GRID_CHANGE_PROPERTY

private:
    // Compares before writing, so an unchanged value fires nothing, and writes before firing, so a
    // handler that reads the property sees the new value; an empty OnChange is skipped. For
    // example, SetSteps(11) on a fresh object does nothing, while SetSteps(12) stores 12 and fires
    // OnChange once.
    template <typename V>
    void Store(V& field, V value)
    {
        if (field == value) return;
        field = value;
        if (OnChange) OnChange(this);
    }
};

// A text and background colour pair; a changed colour calls Changed, which fires OnChange.
class TColorSetting : public rtl::TPersistent {
public:
    TColorSetting() = default;
    std::string ClassName() const override { return "TColorSetting"; }
    void Assign(const rtl::TPersistent* Source) override;

    gfx::TColor TextColor() const { return FTextColor; }
    void SetTextColor(gfx::TColor v);
    gfx::TColor BkgColor() const { return FBkgColor; }
    void SetBkgColor(gfx::TColor v);
    TNotifyEvent OnChange;

protected:
    // Virtual, so a derived class can replace what follows a colour change.
    virtual void Changed();

private:
    // Both colours start at clNone, so a fresh pair adds nothing to TAutoColor::HasColors; with
    // both pairs fresh it returns false.
    gfx::TColor FTextColor = gfx::clNone;
    gfx::TColor FBkgColor = gfx::clNone;
};

// Colours of cells holding negative or positive numbers.
class TAutoColor : public rtl::TPersistent {
public:
    TAutoColor();
    ~TAutoColor() override;
    // Copying is deleted because the two settings are held by unique_ptr; values pass between
    // objects through Assign instead.
    TAutoColor(const TAutoColor&) = delete;
    TAutoColor& operator=(const TAutoColor&) = delete;
    std::string ClassName() const override { return "TAutoColor"; }
    void Assign(const rtl::TPersistent* Source) override;

    // Dereferences the owned pointer without a check, so FNegativeNumber must be set for the
    // object's whole life. The returned reference stays valid across SetNegativeNumber, which
    // copies into the same object.
    TColorSetting& NegativeNumber() const { return *FNegativeNumber; }
    // Copies the values of v into the owned setting through Assign rather than taking v, so the
    // caller keeps ownership of v.
    void SetNegativeNumber(const TColorSetting* v) { FNegativeNumber->Assign(v); }
    TColorSetting& PositiveNumber() const { return *FPositiveNumber; }
    void SetPositiveNumber(const TColorSetting* v) { FPositiveNumber->Assign(v); }
    // Any of the four colours is not clNone.
    bool HasColors() const;
    TNotifyEvent OnChange;

protected:
    virtual void Changed();

private:
    // Owned here and freed with the TAutoColor, so references returned by the getters must not
    // outlive it.
    std::unique_ptr<TColorSetting> FNegativeNumber;
    std::unique_ptr<TColorSetting> FPositiveNumber;
};

}  // namespace grid
