// The 38 keyed lines of the crop model's soil file.
#include "app/writers/CropModelSoilLayout.h"

#include "app/shared/BatchTableReading.h"
#include "app/writers/ModelFileLayout.h"
#include "platform/rtl/Exceptions.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace app {

namespace {

// The nine profile layers take their material from horizons 1, 1, 1, 1, 2, 3, 4, 4, 4.
constexpr std::array<int, 9> HorizonOfLayer = {1, 1, 1, 1, 2, 3, 4, 4, 4};

// A profile line of constant values, one per layer.
struct TProfileConstants {
    // Written first on the line, before any value; every value that follows is set off by a tab.
    const char* Key;
    std::array<const char*, 9> Values;
};
// These six lines come right after the organic matter line, in this order. Each has one value per
// profile layer, matching the nine depths of the DEPTH line.
constexpr std::array<TProfileConstants, 6> ProfileConstants = {{
    {"ORGANIC RESIDUE (kg/ha) --------:", {"50", "200", "500", "200", "100", "50", "1", "1", "1"}},
    {"NITRATE CONTENT (ppm) ----------:", {"20", "20", "20", "20", "10", "5", "2", "2", "1"}},
    {"AMMONIUM CONTENT (ppm) ---------:", {"1", "1", "1", "1", "0.5", "0.2", "0.2", "0.2", "0.1"}},
    {"AL-P2O5 CONTENT (ppm) ----------:", {"3", "3", "3", "3", "3", "3", "1", "1", "1"}},
    {"AL-K2O CONTENT (ppm) -----------:", {"3", "3", "3", "3", "3", "3", "1", "1", "1"}},
    {"pH () --------------------------:", {"7", "7", "7", "7", "7", "7", "7", "7", "7"}},
}};

// The key followed by each value after a tab; values are never padded.
class TKeyedLine {
public:
    explicit TKeyedLine(std::string_view key) : FLine(key) {}
    // Appends the value unchanged, so it suits literals and text already formatted by Fixed. It
    // returns the line so that values can be chained.
    TKeyedLine& operator<<(std::string_view value)
    {
        FLine.append("\t").append(value);
        return *this;
    }
    // A number taken from a table as it stands, in the model's form (a point).
    TKeyedLine& Number(std::string_view value)
    {
        // Unlike operator<<, the value goes through AppendModelNumberText, so table text such as a
        // decimal comma is written in the model's form.
        FLine += '\t';
        AppendModelNumberText(FLine, value);
        return *this;
    }
    // The line reaches the layout only here, as one verbatim line; a line that is built but never
    // passed to To is lost.
    void To(TModelFileLayout& layout) const { layout.Verbatim(FLine); }

private:
    std::string FLine;
};

// Values are written in the order given; an empty list leaves the key alone on its line.
void Keyed(TModelFileLayout& layout, std::string_view key, std::initializer_list<std::string_view> values)
{
    TKeyedLine line(key);
    for (std::string_view v : values) line << v;
    line.To(layout);
}

// A keyed line of one number taken from a table as it stands.
void KeyedNumber(TModelFileLayout& layout, std::string_view key, std::string_view value)
{
    TKeyedLine(key).Number(value).To(layout);
}

// The crop model reads "." only, whatever the locale the file is written in.
std::string Fixed(double value, int digits) { return ModelFixedText(value, 4, digits); }

// A horizon line of a computed value, four significant digits.
template <typename ValueOf>
void HorizonLine(TModelFileLayout& layout, std::string_view key, const TCropSoil& soil, int digits,
                 const ValueOf& valueOf)
{
    TKeyedLine line(key);
    // There is one value per horizon, in array order, so each horizon line carries four values
    // under HORIZON NR 1 to 4. For example, a bulk density of 1450 kg/m3 with 2 digits gives 1.45.
    for (const TCropSoilHorizon& h : soil.Horizons) line << Fixed(valueOf(h), digits);
    line.To(layout);
}

}  // namespace

const char* CropSoilCurveNumber(double elevation)
{
    // The comparisons are strict: exactly 500 m gives "70", exactly 200 m gives "60", and 350 m
    // gives "70".
    if (elevation > 500) return "80";
    if (elevation > 200) return "70";
    return "60";
}

// Example: sand 40 and clay 30 give 0.8 − 60 × 0.005 − 30 × 0.003 = 0.8 − 0.3 − 0.09 = 0.41.
double DrainageFactor(double sand, double clay) { return 0.8 - (100 - sand) * 0.005 - clay * 0.003; }

// Example: sand 40 and clay 30 give 250 − 126 − 22.5 = 101.5 cm/day. Sand 0 and clay 60 give 250 −
// 210 − 45 = −5, the case RunnableSaturatedConductivity refuses.
double SaturatedConductivity(double sand, double clay) { return 250 - (100 - sand) * 2.1 - clay * 0.75; }

namespace {

// A percentage as a message shows it: "2", "33.5".
std::string Percentage(double value)
{
    char text[32];
    // %.6g keeps at most six significant digits and drops trailing zeros, so 2.0 shows as 2 and
    // 33.5 as 33.5.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

void RefuseSaturatedConductivity(double sand, double clay, const std::string& where)
{
    // The message recomputes the conductivity with the same formula, to two decimals, so it shows
    // the negative value being refused. The where text comes first and names the row and horizon.
    throw rtl::EConvertError(where + ": sand " + Percentage(sand) + " % and clay " + Percentage(clay) +
                             " % give a saturated conductivity of " +
                             ModelFixedText(SaturatedConductivity(sand, clay), 4, 2) +
                             " cm/day (250 - 2.1 x (100 - sand) - 0.75 x clay), below 0, which the model cannot "
                             "run; no file was written");
}

// Lines are appended after whatever the layout already holds, so callers clear it before each
// soil. Table text goes through KeyedNumber or Number; computed values go through HorizonLine.
void LayOutCropSoilFile(const TCropSoil& soil, TModelFileLayout& layout)
{
    Keyed(layout, "SOIL ID ------------------------:", {soil.Id});
    KeyedNumber(layout, "LOCATION, latitude (deg) -------:", soil.Latitude);
    KeyedNumber(layout, "LOCATION, longitude (deg) ------:", soil.Longitude);
    Keyed(layout, "TEXTURE ------------------------:", {"NA"});
    // A blank line closes each section: identity, surface, materials and profile.
    layout.Empty();
    layout.Verbatim("SOIL SURFACE DATA:");
    Keyed(layout, "ALBEDO -------------------------:", {"0.15"});
    Keyed(layout, "1st STAGE EVAPORATION LIMIT (mm):", {"5"});
    // Elevation is the only input that varies among the surface values; every other surface line
    // is a constant.
    Keyed(layout, "RUNOFF CURVE NUMBER (0-100) ----:", {CropSoilCurveNumber(soil.Elevation)});
    Keyed(layout, "MAX POND DEPTH (mm) ------------:", {"0"});
    Keyed(layout, "MIN WATER CONTENT (cm3/cm3) ----:", {"0.01"});
    KeyedNumber(layout, "FERTILE ZONE DEPTH (cm) --------:", soil.Depth);
    layout.Empty();

    layout.Verbatim("PROFILE MATERIALS DATA:");
    Keyed(layout, "HORIZON NR ---------------------:", {"1", "2", "3", "4"});
    Keyed(layout, "HORIZON ID ---------------------:", {"H1", "H2", "H3", "H4"});
    HorizonLine(layout, "BULK DENSITY (g/cm3) -----------:", soil, 2,
                [](const TCropSoilHorizon& h) { return h.BulkDensity / 1000; });
    Keyed(layout, "ROOT HOSPITABILITY (0-1) -------:", {"1", "1", "1", "1"});
    HorizonLine(layout, "MAX WATER CAPACITY (cm3/cm3) ---:", soil, 3,
                [](const TCropSoilHorizon& h) { return h.Saturation / 100; });
    HorizonLine(layout, "FIELD CAPACITY (cm3/cm3) -------:", soil, 3,
                [](const TCropSoilHorizon& h) { return h.FieldCapacity / 100; });
    HorizonLine(layout, "WILTING POINT (cm3/cm3) --------:", soil, 3,
                [](const TCropSoilHorizon& h) { return h.WiltingPoint / 100; });
    HorizonLine(layout, "DRAINAGE FACTOR (0-1) ----------:", soil, 2,
                [](const TCropSoilHorizon& h) { return DrainageFactor(h.Sand, h.Clay); });
    HorizonLine(layout, "SATURATED CONDUCTIVITY (cm/d) --:", soil, 2,
                [](const TCropSoilHorizon& h) { return SaturatedConductivity(h.Sand, h.Clay); });
    Keyed(layout, "Kr(Se) FUNCTION PARAMETER ------:", {"1", "1", "1", "1"});
    layout.Empty();

    layout.Verbatim("PROFILE STRUCTURE & INITIAL CONDITION DATA:");
    // These are the nine layer depths. The MATERIAL line below repeats HorizonOfLayer, and both
    // must stay in step with it and with the nine values of each ProfileConstants entry.
    Keyed(layout, "DEPTH (cm) ---------------------:", {"2", "7", "13", "30", "60", "100", "130", "160", "190"});
    Keyed(layout, "MATERIAL -----------------------:", {"1", "1", "1", "1", "2", "3", "4", "4", "4"});
    TKeyedLine organic("ORGANIC MATTER CONTENT (%) -----:");
    // Organic matter is written per layer: horizon 1's value four times, then horizons 2 and 3
    // once each, then horizon 4's three times.
    for (int h : HorizonOfLayer) organic.Number(soil.Horizons[static_cast<std::size_t>(h - 1)].OrganicMatter);
    organic.To(layout);
    for (const TProfileConstants& line : ProfileConstants) {
        TKeyedLine keyed(line.Key);
        for (const char* v : line.Values) keyed << v;
        keyed.To(layout);
    }
    layout.Empty();

    layout.Verbatim("NITROGEN BALANCE DATA:");
    // This is the file's last line; no blank line follows it.
    Keyed(layout, "MINERALIZATION RATE ------------:", {"0.001"});
}

}  // namespace app
