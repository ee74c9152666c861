// The day lines of the FORESEE/CARPATCLIM join: a CARPATCLIM day and the FORESEE day paired with it, checked and joined.
#include "app/writers/WeatherDayJoin.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "app/writers/WeatherLayouts.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/ByteWords.h"
#include "platform/rtl/Exceptions.h"

namespace app {

namespace {

// The fields of a CARPATCLIM day line (split at blanks): Tmax and Tmin, which
// the join computes with, precipitation and radiation, which it copies.
constexpr int CarpatclimTmaxField = 3;
constexpr int CarpatclimTminField = 4;
constexpr int CarpatclimPrecipitationField = 6;
constexpr int CarpatclimRadiationField = 8;
// The fields of a FORESEE day line the join copies.
constexpr int ForeseeYearField = 1;
constexpr int ForeseeDayField = 2;
constexpr int ForeseeDayLengthField = 9;

double SaturationVapourPressure(double t) { return 610.7 * std::exp(17.38 * t / (t + 239)); }

}  // namespace

// Eight places at a time: only where a point is followed by a "0" is the
// whole text compared. A search for the point stops at the point of each of
// the line's numbers, and costs more than the line.
bool TWeatherDayJoin::IsLeapDay(std::string_view carpatclimLine)
{
    static_assert(std::endian::native == std::endian::little, "byte positions are read from the low bits");
    constexpr std::string_view LeapDay = ".02.29";
    const char* const text = carpatclimLine.data();
    std::size_t at = 0;
    for (; at + 9 <= carpatclimLine.size(); at += 8) {
        std::uint64_t here;
        std::uint64_t next;
        std::memcpy(&here, text + at, 8);
        std::memcpy(&next, text + at + 1, 8);
        for (std::uint64_t found =
                 rtl::ZeroBytes(here ^ rtl::EveryByte('.')) & rtl::ZeroBytes(next ^ rtl::EveryByte('0'));
             found != 0; found &= found - 1) {
            if (carpatclimLine.substr(at + std::countr_zero(found) / 8, LeapDay.size()) == LeapDay) return true;
        }
    }
    for (; at + LeapDay.size() <= carpatclimLine.size(); ++at)
        if (carpatclimLine.substr(at, LeapDay.size()) == LeapDay) return true;
    return false;
}

void TWeatherDayJoin::TakeCarpatclimDay(std::string_view line, const TTablePlace& place)
{
    FCarpatclimPlace = place;
    FCarpatclim.Split(line, place, ' ');
    FTmax = FCarpatclim.Number(CarpatclimTmaxField);
    FTmin = FCarpatclim.Number(CarpatclimTminField);
    NumberFieldOfView(FCarpatclim, CarpatclimPrecipitationField, "precipitation", place);
    NumberFieldOfView(FCarpatclim, CarpatclimRadiationField, "radiation", place);
}

void TWeatherDayJoin::TakeForeseeDay(std::string_view line, const TTablePlace& place)
{
    FForesee.Split(line, place, ' ');
    NumberFieldOfView(FForesee, ForeseeYearField, "year", place);
    NumberFieldOfView(FForesee, ForeseeDayField, "day of year", place);
    NumberFieldOfView(FForesee, ForeseeDayLengthField, "day length", place);
}

void TWeatherDayJoin::AppendJoinedLine(std::string& out)
{
    const double tavg = (FTmin + FTmax) / 2;
    const double tday = tavg + (FTmax - tavg) * 0.45;
    double vpd = SaturationVapourPressure(tday) - SaturationVapourPressure(FTmin);
    if (!std::isfinite(tday) || !std::isfinite(vpd)) {
        throw rtl::EConvertError("Tmax " + std::string(FCarpatclim[CarpatclimTmaxField]) + " and Tmin " +
                                 std::string(FCarpatclim[CarpatclimTminField]) + " give no vapour pressure deficit (" +
                                 FCarpatclimPlace.Describe() + ")");
    }
    if (vpd <= 0) vpd = 0;
    FNumbers.clear();
    AppendModelFixedText(FNumbers, tday, 5, 2);
    const std::size_t tdayLength = FNumbers.size();
    AppendModelFixedText(FNumbers, vpd, 5, 2);
    const std::string_view numbers = FNumbers;
    const TModelWeatherDay day{{FForesee[ForeseeYearField], FForesee[ForeseeDayField], FCarpatclim[CarpatclimTmaxField],
                                FCarpatclim[CarpatclimTminField], numbers.substr(0, tdayLength),
                                FCarpatclim[CarpatclimPrecipitationField], numbers.substr(tdayLength),
                                FCarpatclim[CarpatclimRadiationField], FForesee[ForeseeDayLengthField]}};
    AppendModelWeatherDayLine(out, day);
}

}  // namespace app
