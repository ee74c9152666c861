// Print-settings persistence: the print settings as keys of one section of an INI file.
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsRecords.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StringList.h"

namespace grid {

namespace {

// Binds one section of an open INI file, so every key below is read and written there. The file
// and the section must outlive this object.
struct TPrintIni {
    rtl::TMemIniFile& Ini;
    const std::string& Section;

    // Booleans are stored as Y or N, and integers and texts as they are.
    void Int(const std::string& key, int v) { Ini.WriteInteger(Section, key, v); }
    void YN(const std::string& key, bool v) { Ini.WriteString(Section, key, v ? "Y" : "N"); }
    void Text(const std::string& key, const std::string& v) { Ini.WriteString(Section, key, v); }
    int ReadInt(const std::string& key, int def) { return Ini.ReadInteger(Section, key, def); }
    // True only for exactly "Y".
    bool ReadYN(const std::string& key, const char* def) { return Ini.ReadString(Section, key, def) == "Y"; }
    std::string ReadText(const std::string& key) { return Ini.ReadString(Section, key, ""); }

    // Each font uses four keys: the prefix plus Name, Size, Style (the style bits) and Color.
    void WriteFont(const std::string& prefix, const gfx::TFont& font)
    {
        Text(prefix + "Name", font.Name());
        Int(prefix + "Size", font.Size());
        Int(prefix + "Style", font.Style().Bits());
        Int(prefix + "Color", static_cast<int>(font.Color()));
    }

    // The stored style replaces the font's style: adding the stored bits to the current
    // ones could never take a style away, so a font saved plain would stay bold.
    void ReadFont(const std::string& prefix, gfx::TFont& font)
    {
        // Missing keys fall back to Arial, size 10, no style and colour 0. Only the low four style
        // bits are kept.
        font.SetName(Ini.ReadString(Section, prefix + "Name", "Arial"));
        font.SetSize(ReadInt(prefix + "Size", 10));
        font.SetStyle(gfx::TFontStyles::FromBits(static_cast<std::uint8_t>(ReadInt(prefix + "Style", 0) & 0x0F)));
        font.SetColor(static_cast<gfx::TColor>(ReadInt(prefix + "Color", 0)));
    }
};

// The title lines as one text: each line break written as the two characters "\n".
std::string JoinTitleLines(const rtl::TStringList& lines)
{
    // Example: the lines "A" and "B" give the text A\nB, with a literal backslash and n. Carriage
    // returns and line feeds inside a line are dropped, so only the separator marks a break.
    std::string out;
    for (int i = 0; i < lines.Count(); ++i) {
        if (i > 0) out += "\\n";
        for (char ch : lines.Strings(i))
            if (ch != '\n' && ch != '\r') out += ch;
    }
    return out;
}

void SplitTitleLines(const std::string& text, rtl::TStringList& lines)
{
    lines.Clear();
    // An empty text gives no lines, not one empty line. Otherwise each "\n" separator starts a new
    // line, and its two characters are skipped.
    if (text.empty()) return;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find("\\n", start);
        lines.Add(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return;
        start = at + 2;
    }
}

TPrintPosition ReadPosition(TPrintIni& ini, const std::string& key)
{
    int v = ini.ReadInt(key, 0);
    // Values 1 to 6 become positions; 0 (a missing key) and anything out of range give ppNone.
    return v >= 1 && v <= 6 ? static_cast<TPrintPosition>(v) : ppNone;
}

}  // namespace

void TExtGridSettingsFiles::SavePrintSettings(const std::string& Key, const std::string& Section)
{
    TExtStringGrid& g = Grid();
    // Key is the INI file name. Values are buffered in memory and written to the file by
    // UpdateFile at the end.
    rtl::TMemIniFile file(Key);
    TPrintIni ini{file, Section};
    const TPrintSettings& ps = g.PrintSettings();
    ini.Int("ColumnSpacing", ps.ColumnSpacing());
    ini.Int("RowSpacing", ps.RowSpacing());
    ini.Int("TitleSpacing", ps.TitleSpacing());
    ini.Int("FixedHeight", ps.FixedHeight());
    ini.Int("FixedWidth", ps.FixedWidth());
    ini.YN("Centered", ps.Centered());
    ini.YN("NoAutoSize", ps.NoAutoSize());
    ini.YN("NoAutoSizeRow", ps.NoAutoSizeRow());
    ini.YN("UseFixedHeight", ps.UseFixedHeight());
    ini.YN("UseFixedWidth", ps.UseFixedWidth());
    ini.YN("RepeatFixedRows", ps.RepeatFixedRows());
    ini.YN("RepeatFixedCols", ps.RepeatFixedCols());
    ini.YN("UseDisplFont", ps.UseDisplayFont());
    ini.YN("UseDefOrientation", ps.UseDefaultOrientation());
    // Enumerations and colours are stored as their integer values.
    ini.Int("Borders", ps.Borders());
    ini.Int("BorderColor", static_cast<int>(ps.BorderColor()));
    ini.Int("BorderStyle", ps.BorderStyle());
    ini.Int("Date", ps.Date());
    ini.Int("PageNr", ps.PageNr());
    ini.Int("Title", ps.Title());
    ini.Int("Time", ps.Time());
    ini.Text("DateFormat", ps.DateFormat());
    ini.Text("TitleText", ps.TitleText());
    ini.Int("FooterSize", ps.FooterSize());
    ini.Int("HeaderSize", ps.HeaderSize());
    ini.Int("LeftSize", ps.LeftSize());
    ini.Int("RightSize", ps.RightSize());
    ini.Int("FitToPage", ps.FitToPage());
    ini.WriteFont("Font", *ps.Font());
    ini.WriteFont("FixedFont", *ps.FixedFont());
    ini.WriteFont("HeaderFont", *ps.HeaderFont());
    ini.WriteFont("FooterFont", *ps.FooterFont());
    ini.Text("PageNumSep", ps.PageNumSep());
    ini.Text("PageSuffix", ps.PageSuffix());
    ini.Text("PagePrefix", ps.PagePrefix());
    ini.Int("Orientation", ps.Orientation());
    // All title lines go into one key, joined with the \n separator.
    ini.Text("TitleLines", JoinTitleLines(*ps.TitleLines()));
    ini.YN("PrintGraphics", ps.PrintGraphics());
    // Without this call nothing reaches the file.
    file.UpdateFile();
}

void TExtGridSettingsFiles::LoadPrintSettings(const std::string& Key, const std::string& Section)
{
    TExtStringGrid& g = Grid();
    rtl::TMemIniFile file(Key);
    TPrintIni ini{file, Section};
    TPrintSettings& ps = g.PrintSettings();
    // Each missing key takes the default given here, so loading from an empty section resets the
    // settings, for example spacings to 20 and margins to 100.
    ps.SetColumnSpacing(ini.ReadInt("ColumnSpacing", 20));
    ps.SetRowSpacing(ini.ReadInt("RowSpacing", 20));
    ps.SetTitleSpacing(ini.ReadInt("TitleSpacing", 20));
    ps.SetFixedHeight(ini.ReadInt("FixedHeight", 0));
    ps.SetFixedWidth(ini.ReadInt("FixedWidth", 0));
    // Centered is the only flag that defaults to Y, and any value other than exactly Y reads as N.
    ps.SetCentered(ini.ReadYN("Centered", "Y"));
    ps.SetNoAutoSize(ini.ReadYN("NoAutoSize", "N"));
    ps.SetNoAutoSizeRow(ini.ReadYN("NoAutoSizeRow", "N"));
    ps.SetUseFixedHeight(ini.ReadYN("UseFixedHeight", "N"));
    ps.SetUseFixedWidth(ini.ReadYN("UseFixedWidth", "N"));
    ps.SetRepeatFixedRows(ini.ReadYN("RepeatFixedRows", "N"));
    ps.SetRepeatFixedCols(ini.ReadYN("RepeatFixedCols", "N"));
    ps.SetUseDisplayFont(ini.ReadYN("UseDisplFont", "N"));
    ps.SetUseDefaultOrientation(ini.ReadYN("UseDefOrientation", "N"));
    // An out-of-range border, pen style, fit or orientation value leaves the current setting
    // unchanged. An out-of-range position, by contrast, resets to ppNone.
    int borders = ini.ReadInt("Borders", 0);
    if (borders >= 0 && borders <= 8) ps.SetBorders(static_cast<TPrintBorders>(borders));
    ps.SetBorderColor(static_cast<gfx::TColor>(ini.ReadInt("BorderColor", 0)));
    int style = ini.ReadInt("BorderStyle", 0);
    if (style >= 0 && style <= 6) ps.SetBorderStyle(static_cast<gfx::TPenStyle>(style));
    ps.SetDate(ReadPosition(ini, "Date"));
    ps.SetPageNr(ReadPosition(ini, "PageNr"));
    ps.SetTitle(ReadPosition(ini, "Title"));
    ps.SetTime(ReadPosition(ini, "Time"));
    ps.SetDateFormat(ini.ReadText("DateFormat"));
    // The title, date format and page texts default to empty.
    ps.SetTitleText(ini.ReadText("TitleText"));
    ps.SetFooterSize(ini.ReadInt("FooterSize", 100));
    ps.SetHeaderSize(ini.ReadInt("HeaderSize", 100));
    ps.SetLeftSize(ini.ReadInt("LeftSize", 100));
    ps.SetRightSize(ini.ReadInt("RightSize", 100));
    int fit = ini.ReadInt("FitToPage", 0);
    if (fit >= 0 && fit <= 4) ps.SetFitToPage(static_cast<TFitToPage>(fit));
    // The fonts are changed in place through the pointers that the settings hold.
    ini.ReadFont("Font", *ps.Font());
    ini.ReadFont("FixedFont", *ps.FixedFont());
    ini.ReadFont("HeaderFont", *ps.HeaderFont());
    ini.ReadFont("FooterFont", *ps.FooterFont());
    ps.SetPageNumSep(ini.ReadText("PageNumSep"));
    ps.SetPageSuffix(ini.ReadText("PageSuffix"));
    ps.SetPagePrefix(ini.ReadText("PagePrefix"));
    int orientation = ini.ReadInt("Orientation", 0);
    if (orientation == 0 || orientation == 1) ps.SetOrientation(static_cast<TPrinterOrientation>(orientation));
    // The title lines are split back at the \n separator, and a missing key clears them.
    SplitTitleLines(ini.ReadText("TitleLines"), *ps.TitleLines());
    ps.SetPrintGraphics(ini.ReadYN("PrintGraphics", "N"));
    file.UpdateFile();
}

}  // namespace grid
