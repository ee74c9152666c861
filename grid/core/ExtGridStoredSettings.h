// The string grid's published settings that only store their value, in groups by concern, with their defaults.
#pragma once

#include <cstdint>
#include <string>

#include "grid/core/BaseGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/core/GridTypes.h"
#include "platform/gfx/Color.h"
#include "platform/rtl/CodePage.h"

// A stored value with its getter and setter; the field is open to the grid's own code.
#define GRID_STORED_SETTING(Type, Name, Init) GRID_FIELD_PROPERTY(protected, Type, Name, Init)

namespace grid {

enum THintShowLargeTextPos : std::uint8_t { hpCell, hpCursor };
enum THoverFixedCells : std::uint8_t { hfNone, hfAll, hfFixedRows, hfFixedColumns };
enum TIntelliPan : std::uint8_t { ipVertical, ipHorizontal, ipBoth, ipNone };
enum TInvalidEntryIcon : std::uint8_t { ieNone, ieInfo, ieWarning, ieError };
enum TFormatType : std::uint8_t { ftVCL, ftExcel };

// Each group is registered for form descriptions and copied by Assign through its getters and
// setters, as the grid's registration table says (ExtGridRegistration.cpp); a setter here only
// stores, so a grid whose setting must act on a change declares that setting itself.

// The look of cells and headers: flat, active cell, disabled font, text drawing, header hover and press colours.
struct TExtGridLookSettings {
    GRID_STORED_SETTING(bool, Flat, false)
    GRID_STORED_SETTING(bool, ShowDesignHelper, true)
    GRID_STORED_SETTING(bool, ActiveCellShow, false)
    GRID_STORED_SETTING(gfx::TColor, ActiveCellColor, 0x808080)
    GRID_STORED_SETTING(gfx::TColor, ActiveCellColorTo, clGridNone)
    GRID_STORED_SETTING(gfx::TColor, DisabledFontColor, 0xC0C0C0)
    GRID_STORED_SETTING(bool, UseDisabledFont, true)
    // With a user draw event assigned, no text is drawn.
    GRID_STORED_SETTING(bool, NoDefaultDraw, false)
    // A cell with a graphic shows no text.
    GRID_STORED_SETTING(bool, NoImageAndText, false)
    // XYOffset indents the text only at the left and top.
    GRID_STORED_SETTING(bool, XYOffsetTopLeftOnly, false)
    // Hovered and pressed header colours the control look hands on to the grid.
    GRID_STORED_SETTING(gfx::TColor, JyxGradientHoverFrom, 0x808080)
    GRID_STORED_SETTING(gfx::TColor, JyxGradientHoverTo, 0xFFFFFF)
    GRID_STORED_SETTING(gfx::TColor, JyxGradientHoverMirrorFrom, clGridNone)
    GRID_STORED_SETTING(gfx::TColor, JyxGradientHoverMirrorTo, clGridNone)
    GRID_STORED_SETTING(gfx::TColor, JyxGradientHoverBorder, 0xC0C0C0)
    GRID_STORED_SETTING(gfx::TColor, JyxGradientDownFrom, 0x808080)
    GRID_STORED_SETTING(gfx::TColor, JyxGradientDownTo, 0xC0C0C0)
    GRID_STORED_SETTING(gfx::TColor, JyxGradientDownMirrorFrom, clGridNone)
    GRID_STORED_SETTING(gfx::TColor, JyxGradientDownMirrorTo, clGridNone)
    GRID_STORED_SETTING(gfx::TColor, JyxGradientDownBorder, 0x808080)
};

// Cell text: HTML and blinking, measuring, number formats, lines and number alignment.
struct TExtGridTextSettings {
    GRID_STORED_SETTING(bool, EnableHTML, true)
    GRID_STORED_SETTING(bool, EnableBlink, false)
    GRID_STORED_SETTING(bool, EnhTextSize, false)
    GRID_STORED_SETTING(TFormatType, FormatType, ftVCL)
    GRID_STORED_SETTING(bool, ExcelStyleDecimalSeparator, false)
    GRID_STORED_SETTING(bool, AutoNumAlign, false)
    GRID_STORED_SETTING(bool, Multilinecells, false)
};

// Selection and hover colours, the focus rectangle and the selection resizer.
struct TExtGridSelectionSettings {
    GRID_STORED_SETTING(gfx::TColor, SelectionColor, 0xEACAB6)
    GRID_STORED_SETTING(gfx::TColor, SelectionColorTo, clGridNone)
    GRID_STORED_SETTING(bool, SelectionColorMixer, false)
    GRID_STORED_SETTING(gfx::TColor, SelectionMirrorColor, clGridNone)
    GRID_STORED_SETTING(gfx::TColor, SelectionMirrorColorTo, clGridNone)
    GRID_STORED_SETTING(gfx::TColor, SelectionTextColor, 0)
    GRID_STORED_SETTING(bool, UseSelectionTextColor, true)
    GRID_STORED_SETTING(bool, SelectionRectangle, false)
    GRID_STORED_SETTING(gfx::TColor, SelectionRectangleColor, 0xFF00000D)
    GRID_STORED_SETTING(bool, SelectionResizer, false)
    GRID_STORED_SETTING(bool, SelectionRTFKeep, false)
    GRID_STORED_SETTING(bool, ShowSelection, true)
    GRID_STORED_SETTING(bool, AutoHideSelection, false)
    GRID_STORED_SETTING(bool, ShowFocusedSelectionColor, true)
    GRID_STORED_SETTING(bool, HideFocusRect, false)
    GRID_STORED_SETTING(bool, Hovering, false)
    GRID_STORED_SETTING(THoverFixedCells, HoverFixedCells, hfNone)
};

// Links in cell texts.
struct TExtGridURLSettings {
    GRID_STORED_SETTING(gfx::TColor, URLColor, 0xFF0000)
    GRID_STORED_SETTING(bool, URLShow, false)
    GRID_STORED_SETTING(bool, URLShowInText, false)
    GRID_STORED_SETTING(bool, URLUnderlineOnHover, false)
    GRID_STORED_SETTING(bool, URLFull, false)
    GRID_STORED_SETTING(bool, URLEdit, false)
};

// Cell hints.
struct TExtGridHintSettings {
    GRID_STORED_SETTING(gfx::TColor, HintColor, 0xFF000018)
    GRID_STORED_SETTING(bool, HintShowCells, false)
    GRID_STORED_SETTING(bool, HintShowLargeText, false)
    GRID_STORED_SETTING(THintShowLargeTextPos, HintShowLargeTextPos, hpCell)
    GRID_STORED_SETTING(bool, HintShowSizing, false)
    GRID_STORED_SETTING(bool, HTMLHint, false)
    GRID_STORED_SETTING(bool, HTMLKeepLineBreak, true)
    GRID_STORED_SETTING(bool, AnchorHint, false)
    GRID_STORED_SETTING(bool, UseInternalHintClass, true)
};

// Editing: the default editor, lengths, lookup, allowed characters, invalid entries, validation.
struct TExtGridEditSettings {
    GRID_STORED_SETTING(TEditorType, DefaultEditor, edNormal)
    GRID_STORED_SETTING(bool, EditWithTags, false)
    GRID_STORED_SETTING(int, MaxEditLength, 0)
    GRID_STORED_SETTING(int, MaxComboLength, 0)
    GRID_STORED_SETTING(bool, Lookup, false)
    GRID_STORED_SETTING(bool, LookupCaseSensitive, false)
    GRID_STORED_SETTING(bool, LookupHistory, false)
    GRID_STORED_SETTING(std::string, ValidChars, {})
    GRID_STORED_SETTING(bool, OemConvert, false)
    GRID_STORED_SETTING(std::string, InvalidEntryTitle, {})
    GRID_STORED_SETTING(TInvalidEntryIcon, InvalidEntryIcon, ieWarning)
    GRID_STORED_SETTING(std::string, InvalidEntryText, {})
    GRID_STORED_SETTING(std::string, PasswordChar, "*")
    // Every "." typed in an editor becomes the locale decimal separator.
    GRID_STORED_SETTING(bool, ForceDecimalSeparator, false)
    // Validation runs even when the value did not change.
    GRID_STORED_SETTING(bool, AlwaysValidate, false)
};

// Mouse: moving rows and columns, the wheel, zoom and panning.
struct TExtGridMouseSettings {
    GRID_STORED_SETTING(bool, EnhRowColMove, true)
    GRID_STORED_SETTING(bool, EnableWheel, true)
    GRID_STORED_SETTING(bool, IntelliZoom, true)
    GRID_STORED_SETTING(TIntelliPan, IntelliPan, ipVertical)
};

// Filtering and the filter drop-down.
struct TExtGridFilterSettings {
    GRID_STORED_SETTING(bool, FilterNormalCellsOnly, true)
    GRID_STORED_SETTING(bool, AutoFilterUpdate, true)
    GRID_STORED_SETTING(bool, FilterDropDownAuto, false)
    GRID_STORED_SETTING(bool, FilterDropDownMultiCol, true)
    GRID_STORED_SETTING(bool, FilterDropDownCheck, false)
    // The check list's own items are the conditions, and rows hidden by filtering are not
    // listed: each choice narrows what is shown further.
    GRID_STORED_SETTING(bool, FilterIncremental, false)
    GRID_STORED_SETTING(std::string, FilterDropDownClear, "(All)")
    GRID_STORED_SETTING(int, FilterDropDownRow, 0)
};

// Files and the clipboard.
struct TExtGridExchangeSettings {
    GRID_STORED_SETTING(std::string, XMLEncoding, "ISO-8859-1")
    // Empty: chosen automatically.
    GRID_STORED_SETTING(std::string, Delimiter, {})
    // Encoding of the Unicode CSV and ASCII files (UTF-8 with its byte-order mark).
    GRID_STORED_SETTING(rtl::TTextEncoding, Encoding, rtl::TTextEncoding::teUTF8)
    GRID_STORED_SETTING(bool, SaveWithRTF, false)
    GRID_STORED_SETTING(bool, ExcelClipboardFormat, false)
};

// Layout: scroll bars, height, fixed rows, columns and footers, sizing on load.
struct TExtGridLayoutSettings {
    GRID_STORED_SETTING(gfx::TColor, ScrollColor, clGridNone)
    GRID_STORED_SETTING(int, ScrollWidth, 17)
    GRID_STORED_SETTING(bool, ScrollProportional, false)
    GRID_STORED_SETTING(bool, ScrollSynch, false)
    GRID_STORED_SETTING(bool, IntegralHeight, false)
    GRID_STORED_SETTING(bool, SizeWithForm, false)
    GRID_STORED_SETTING(bool, FixedColAlways, false)
    GRID_STORED_SETTING(bool, FixedRowAlways, false)
    GRID_STORED_SETTING(int, FixedFooters, 0)
    GRID_STORED_SETTING(int, FixedRightCols, 0)
    // The published AutoSize.
    GRID_STORED_SETTING(bool, AutoSizeColumnsOnLoad, false)
};

// Auto-numbering and auto-sizing.
struct TExtGridSizingSettings {
    GRID_STORED_SETTING(int, AutoNumberStart, 0)
    GRID_STORED_SETTING(int, AutoNumberOffset, 0)
    GRID_STORED_SETTING(TSortDirection, AutoNumberDirection, sdAscending)
    GRID_STORED_SETTING(bool, SizeGrowOnly, false)
    GRID_STORED_SETTING(int, MaxColWidth, 0)
    GRID_STORED_SETTING(int, MaxRowHeight, 0)
};

// All of the groups above: the string grid derives from this.
struct TExtGridStoredSettings : TExtGridLookSettings,
                                TExtGridTextSettings,
                                TExtGridSelectionSettings,
                                TExtGridURLSettings,
                                TExtGridHintSettings,
                                TExtGridEditSettings,
                                TExtGridMouseSettings,
                                TExtGridFilterSettings,
                                TExtGridExchangeSettings,
                                TExtGridLayoutSettings,
                                TExtGridSizingSettings {};

}  // namespace grid
