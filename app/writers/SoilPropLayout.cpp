// The line forms of the soil-property files: parameter lines, layer lines of the ten model layers, rules.
#include "app/writers/SoilPropLayout.h"

#include <array>
#include <string_view>

#include "app/writers/ModelFileLayout.h"

namespace app {

namespace {

constexpr std::array<std::size_t, SoilModelLayerCount> LayerWidths = {8, 8, 8, 8, 8, 8, 8, 8, 8, 12};
const std::string Rule(92, '-');

}  // namespace

void SoilParameterLine(TModelFileLayout& layout, std::string_view value, std::string_view comment)
{
    layout.Value(value, SoilParameterWidth, comment);
}

void SoilLayerLine(TModelFileLayout& layout, const TSourceLayerValues& values, std::string_view comment)
{
    std::array<std::string_view, SoilModelLayerCount> columns;
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i] = values[SoilSourceLayerOfModelLayer[i] - 1];
    layout.Columns(columns, LayerWidths, comment);
}

void SoilRule(TModelFileLayout& layout) { layout.Verbatim(Rule); }

}  // namespace app
